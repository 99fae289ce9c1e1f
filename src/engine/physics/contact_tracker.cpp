#include "engine/physics/contact_tracker.h"

#include <functional>

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/contact_delivery.h"
#include "engine/physics/rigidbody.h"

namespace engine {

const char* ContactTracker::CallbackName(bool trigger, Kind kind) {
  static const char* const kNames[2][3] = {
      {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
      {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
  return kNames[trigger ? 1 : 0][static_cast<int>(kind)];
}

void ContactTracker::Merge(Touch& into, Touch&& from) {
  if (from.a.collider_serial < into.a.collider_serial) into.a = std::move(from.a);
  if (from.b.collider_serial < into.b.collider_serial) into.b = std::move(from.b);
  into.points.insert(into.points.end(), from.points.begin(), from.points.end());
}

void ContactTracker::Observe(Touch touch) {
  const Key key{touch.a.owner, touch.b.owner, touch.trigger};
  auto it = observed_.find(key);
  if (it == observed_.end())
    observed_.emplace(key, std::move(touch));
  else
    Merge(it->second, std::move(touch));
}

void ContactTracker::Dispatch() {
  std::map<Key, Touch> now;
  now.swap(observed_);
  std::map<Key, Pair> next;
  std::vector<Event> events;
  auto old_it = pairs_.begin();
  auto now_it = now.begin();
  // Both maps are in key order, so the events come out in pair order.
  while (old_it != pairs_.end() || now_it != now.end()) {
    const bool take_old =
        now_it == now.end() || (old_it != pairs_.end() && old_it->first < now_it->first);
    const bool take_both = !take_old && old_it != pairs_.end() && !(now_it->first < old_it->first);
    if (take_old) {
      events.push_back({old_it->first, Kind::Exit, old_it->second.id, std::move(old_it->second)});
      ++old_it;
      continue;
    }
    Pair pair;
    if (take_both) {
      pair = std::move(old_it->second);
      ++old_it;
    } else {
      pair.id = ++next_id_;
    }
    pair.touch = std::move(now_it->second);
    events.push_back({now_it->first, take_both ? Kind::Stay : Kind::Enter, pair.id, {}});
    next.emplace(now_it->first, std::move(pair));
    ++now_it;
  }
  pairs_.swap(next);
  if (suppressed_) return;
  for (const Event& e : events) Deliver(e);
}

void ContactTracker::Deliver(const Event& e) {
  if (e.kind == Kind::Exit) {
    DeliverExit(e.ended);
    return;
  }
  for (const bool side_a : {true, false}) {
    // Looked up afresh for each side: the other side's callbacks may have ended the pair.
    auto it = pairs_.find(e.key);
    if (it == pairs_.end() || it->second.id != e.id) return;
    Pair& pair = it->second;
    const Side& self = side_a ? pair.touch.a : pair.touch.b;
    const Side& other = side_a ? pair.touch.b : pair.touch.a;
    if (!self.collider || !other.collider || !self.collider->inWorld() ||
        !other.collider->inWorld())
      return;
    if (e.kind == Kind::Enter) (side_a ? pair.entered_a : pair.entered_b) = true;
    // Only a side that heard the enter hears the stays, so every exit it gets has its enter.
    if (e.kind == Kind::Stay && !(side_a ? pair.entered_a : pair.entered_b)) continue;
    const Touch touch = pair.touch;  // a copy: callbacks may end the pair under us
    Send(touch, side_a, e.kind);
  }
}

void ContactTracker::DeliverExit(const Pair& pair) {
  if (pair.entered_a) Send(pair.touch, true, Kind::Exit);
  if (pair.entered_b) Send(pair.touch, false, Kind::Exit);
}

void ContactTracker::EndWhere(const std::function<bool(const Side&)>& leaves) {
  std::vector<Key> keys;
  for (const auto& [key, pair] : pairs_)
    if (leaves(pair.touch.a) || leaves(pair.touch.b)) keys.push_back(key);
  for (const Key& key : keys) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;
    Pair pair = std::move(it->second);
    pairs_.erase(it);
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
  if (!self_collider || !other_collider) return;
  GameObject* self_body = self.body ? &self.body->gameObject() : nullptr;
  if (touch.trigger) {
    const char* name = CallbackName(true, kind);
    contact::ForEachReceiver(self_collider->gameObject(), self_body, name, [&](Component& c) {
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
  Collision collision;
  collision.collider = other.collider;
  collision.rigidbody = other.body;
  collision.gameObject = other.body ? Ref<GameObject>(&other.body->gameObject())
                                    : Ref<GameObject>(&other_collider->gameObject());
  const Vector3 mine = kind == Kind::Enter ? self.velocity_before : self.velocity;
  const Vector3 theirs = kind == Kind::Enter ? other.velocity_before : other.velocity;
  collision.relativeVelocity = mine - theirs;
  if (kind != Kind::Exit) {
    collision.contacts = touch.points;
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
