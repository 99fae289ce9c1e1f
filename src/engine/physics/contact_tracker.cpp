/*
 * Turns the touches seen in one step into enter, stay and exit callbacks. The caller fills touches
 * through AddTouch and then calls Dispatch, which merges them by key, compares them with pairs_
 * and delivers the events once pairs_ holds the new state. End removes the pairs of a departing
 * collider or body at once, even from inside a callback, so Deliver finds its pair again by key
 * and id for each side. FindPair uses a binary search, so pairs_ must stay in key order.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/contact_delivery.h"
#include "engine/physics/rigidbody.h"

namespace engine {

const char* ContactTracker::CallbackName(bool trigger, Kind kind) {
  // Indexed by the value of Kind, so each row must keep the order Enter, Stay, Exit.
  static const char* const kNames[2][3] = {
      {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
      {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
  return kNames[trigger ? 1 : 0][static_cast<int>(kind)];
}

// Hands out the scratch of the current delivery depth: a callback may deliver again (a party
// that leaves ends its contacts at once), and must not overwrite what its caller still uses.
class ContactTracker::ScratchUse {
 public:
  explicit ScratchUse(ContactTracker& tracker) : tracker_(tracker) {
    // Each Scratch sits behind its own pointer, so growing the vector here leaves those in use at
    // outer depths where they are.
    if (tracker_.depth_ == tracker_.scratch_.size())
      tracker_.scratch_.push_back(std::make_unique<Scratch>());
    scratch_ = tracker_.scratch_[tracker_.depth_++].get();
  }
  ~ScratchUse() { --tracker_.depth_; }
  ScratchUse(const ScratchUse&) = delete;
  ScratchUse& operator=(const ScratchUse&) = delete;
  Scratch* operator->() const { return scratch_; }

 private:
  ContactTracker& tracker_;
  Scratch* scratch_;
};

// Each side keeps its lowest serial separately: serials (5, 9) merged with (7, 3) give (5, 3),
// with the points of both touches.
void ContactTracker::Merge(Touch& into, const Touch& from) {
  if (from.a.collider_serial < into.a.collider_serial) into.a = from.a;
  if (from.b.collider_serial < into.b.collider_serial) into.b = from.b;
  into.points.insert(into.points.end(), from.points.begin(), from.points.end());
}

ContactTracker::Touch& ContactTracker::AddTouch() {
  // Slots are reused to keep their point buffers. Growing the vector invalidates references from
  // earlier calls, so fill in one touch before asking for the next.
  if (observed_count_ == observed_.size()) observed_.emplace_back();
  Touch& touch = observed_[observed_count_++];
  touch.trigger = false;
  touch.a = Side{};
  touch.b = Side{};
  touch.points.clear();
  return touch;
}

ContactTracker::Pair* ContactTracker::FindPair(const Key& key) {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                             [](const Pair& p, const Key& k) { return p.key < k; });
  return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::MergeObserved() {
  order_.clear();
  for (size_t i = 0; i < observed_count_; ++i) order_.push_back(static_cast<uint32_t>(i));
  // In key order and, within a key, in the order seen, which is the order they merge in.
  std::sort(order_.begin(), order_.end(), [&](uint32_t x, uint32_t y) {
    const Key kx = KeyOf(observed_[x]);
    const Key ky = KeyOf(observed_[y]);
    return kx < ky || (kx == ky && x < y);
  });
  // Compacts order_ in place; kept never passes i, so no unread entry is overwritten. Touches 0,
  // 1, 2 with keys A, A, B leave 0, 2.
  size_t kept = 0;
  for (size_t i = 0; i < order_.size(); ++i) {
    if (kept > 0 && KeyOf(observed_[order_[kept - 1]]) == KeyOf(observed_[order_[i]])) {
      Merge(observed_[order_[kept - 1]], observed_[order_[i]]);
      continue;
    }
    order_[kept++] = order_[i];
  }
  order_.resize(kept);
}

void ContactTracker::Dispatch() {
  MergeObserved();
  events_.clear();
  ended_.clear();
  next_.clear();
  size_t old_i = 0;
  size_t now_i = 0;
  // Both lists are in key order, so the events come out in pair order.
  while (old_i < pairs_.size() || now_i < order_.size()) {
    // True when the old pair has no touch in this step. Old keys 1, 3 against new keys 2, 3 give
    // exit 1, enter 2, stay 3.
    const bool take_old =
        now_i == order_.size() ||
        (old_i < pairs_.size() && pairs_[old_i].key < KeyOf(observed_[order_[now_i]]));
    if (take_old) {
      ended_.push_back(std::move(pairs_[old_i++]));
      // Stores an index, since ended_ may still grow and move its elements.
      events_.push_back({ended_.back().key, Kind::Exit, ended_.back().id, ended_.size() - 1});
      continue;
    }
    Touch& now = observed_[order_[now_i++]];
    const Key key = KeyOf(now);
    const bool stays = old_i < pairs_.size() && pairs_[old_i].key == key;
    if (stays) {
      next_.push_back(std::move(pairs_[old_i++]));
    } else {
      next_.emplace_back();
      next_.back().key = key;
      next_.back().id = ++next_id_;
    }
    Pair& pair = next_.back();
    // The slot takes the pair's old touch, and with it a buffer for the next step's points.
    std::swap(pair.touch, now);
    events_.push_back({key, stays ? Kind::Stay : Kind::Enter, pair.id, 0});
  }
  // The new state is in place before any callback runs, so an End called from one works on the
  // current pairs.
  pairs_.swap(next_);
  next_.clear();
  observed_count_ = 0;
  // Pairs are tracked even while suppressed, but their entered flags stay false, so a pair first
  // seen then gives no stay or exit later.
  if (suppressed_) return;
  for (const Event& e : events_) Deliver(e);
}

void ContactTracker::Deliver(const Event& e) {
  if (e.kind == Kind::Exit) {
    // End changes only pairs_, so this reference into ended_ survives the callbacks.
    DeliverExit(ended_[e.ended]);
    return;
  }
  for (const bool side_a : {true, false}) {
    // Looked up afresh for each side: the other side's callbacks may have ended the pair.
    Pair* pair = FindPair(e.key);
    if (!pair || pair->id != e.id) return;
    const Side& self = side_a ? pair->touch.a : pair->touch.b;
    const Side& other = side_a ? pair->touch.b : pair->touch.a;
    if (!self.collider || !other.collider || !self.collider->inWorld() ||
        !other.collider->inWorld())
      return;
    // Set before the call: if the callback removes a party, the End inside it still sends this
    // side its exit, while a side not yet told of the enter gets none.
    if (e.kind == Kind::Enter) (side_a ? pair->entered_a : pair->entered_b) = true;
    // Only a side that heard the enter hears the stays, so every exit it gets has its enter.
    if (e.kind == Kind::Stay && !(side_a ? pair->entered_a : pair->entered_b)) continue;
    ScratchUse use(*this);
    use->touch = pair->touch;  // a copy: callbacks may end the pair under us
    Send(use->touch, side_a, e.kind);
  }
}

void ContactTracker::DeliverExit(const Pair& pair) {
  if (pair.entered_a) Send(pair.touch, true, Kind::Exit);
  if (pair.entered_b) Send(pair.touch, false, Kind::Exit);
}

template <class Leaves>
void ContactTracker::EndWhere(const Leaves& leaves) {
  // Keys are gathered first because an exit callback may end further pairs and shift the vector.
  // Each key is then looked up again, and one already gone is skipped.
  std::vector<Key> keys;
  for (const Pair& pair : pairs_)
    if (leaves(pair.touch.a) || leaves(pair.touch.b)) keys.push_back(pair.key);
  for (const Key& key : keys) {
    Pair* found = FindPair(key);
    if (!found) continue;
    // Taken out of pairs_ before its exits are sent, so a nested End cannot deliver them a second
    // time.
    Pair pair = std::move(*found);
    pairs_.erase(pairs_.begin() + (found - pairs_.data()));
    if (!suppressed_) DeliverExit(pair);
  }
}

void ContactTracker::End(const Collider& collider) {
  EndWhere([&](const Side& side) { return side.collider.get() == &collider; });
}

void ContactTracker::End(const Rigidbody& body) {
  EndWhere([&](const Side& side) { return side.body.get() == &body; });
}

void ContactTracker::Send(const Touch& touch, bool self_is_a, Kind kind) {
  const Side& self = self_is_a ? touch.a : touch.b;
  const Side& other = self_is_a ? touch.b : touch.a;
  Collider* self_collider = self.collider.get();
  Collider* other_collider = other.collider.get();
  // A Ref reads as missing once its object is gone, and the callbacks need both colliders.
  if (!self_collider || !other_collider) return;
  GameObject* self_body = self.body ? &self.body->gameObject() : nullptr;
  if (touch.trigger) {
    const char* name = CallbackName(true, kind);
    contact::ForEachReceiver(self_collider->gameObject(), self_body, name, [&](Component& c) {
      // Tested for each receiver, since an earlier one may have removed the other collider. An
      // exit still goes out, as that removal may be its cause.
      if (kind != Kind::Exit && !other_collider->inWorld()) return;
      if (kind == Kind::Enter)
        c.OnTriggerEnter(*other_collider);
      else if (kind == Kind::Stay)
        c.OnTriggerStay(*other_collider);
      else
        c.OnTriggerExit(*other_collider);
    });
    return;
  }
  // During an enter or stay Deliver already holds one scratch for the touch, so this takes the
  // next depth.
  ScratchUse use(*this);
  Collision& collision = use->collision;
  collision.collider = other.collider;
  collision.rigidbody = other.body;
  collision.gameObject = other.body ? Ref<GameObject>(&other.body->gameObject())
                                    : Ref<GameObject>(&other_collider->gameObject());
  const Vector3 mine = kind == Kind::Enter ? self.velocity_before : self.velocity;
  const Vector3 theirs = kind == Kind::Enter ? other.velocity_before : other.velocity;
  collision.relativeVelocity = mine - theirs;
  collision.contacts.clear();
  if (kind != Kind::Exit) {
    collision.contacts.assign(touch.points.begin(), touch.points.end());
    // Stored normals point toward a, so b gets them reversed: (0, 1, 0) becomes (0, -1, 0). Only
    // the copy is changed.
    if (!self_is_a)
      for (ContactPoint& p : collision.contacts) p.normal = -p.normal;
  }
  const char* name = CallbackName(false, kind);
  contact::ForEachReceiver(self_collider->gameObject(), self_body, name, [&](Component& c) {
    if (kind != Kind::Exit && !other_collider->inWorld()) return;
    if (kind == Kind::Enter)
      c.OnCollisionEnter(collision);
    else if (kind == Kind::Stay)
      c.OnCollisionStay(collision);
    else
      c.OnCollisionExit(collision);
  });
}

}  // namespace engine
