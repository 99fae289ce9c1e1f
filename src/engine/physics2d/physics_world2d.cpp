/*
 * Finds 2D contacts by testing pairs of registered colliders at each step, and reports those that
 * were not touching at the step before. Detection finishes before the first callback runs, because
 * callbacks may hide colliders and so change the lists. touching_ carries the overlapping pairs
 * from one step to the next; a pair that parts is dropped from it without a report.
 */
#include "engine/physics2d/physics_world2d.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics/contact_delivery.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/overlap2d.h"
#include "engine/world.h"

namespace engine {

void PhysicsWorld2D::Register(Collider2D& c) {
  if (c.registered_) return;
  // The serial is given once and kept, so a collider shown again returns to its old place in the
  // order.
  if (!c.serial_) c.serial_ = ++serial_;
  c.registered_ = true;
  // Keeping the list sorted by serial means PhysicsStep sees each pair with the lower serial
  // first, so its key is the same at every step.
  auto at = std::lower_bound(colliders_.begin(), colliders_.end(), c.serial_,
                             [](const Collider2D* x, uint64_t s) { return x->serial_ < s; });
  colliders_.insert(at, &c);
}

void PhysicsWorld2D::Unregister(Collider2D& c) {
  if (!c.registered_) return;
  c.registered_ = false;
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
  // Shown again later, it enters afresh.
  std::erase_if(touching_, [&](const std::pair<uint64_t, uint64_t>& p) {
    return p.first == c.serial_ || p.second == c.serial_;
  });
}

void PhysicsWorld2D::PhysicsStep(World& /*world*/, float /*dt*/) {
  struct Entry {
    Ref<Collider2D> collider;
    const Rigidbody2D* body;
    Collider2D::Outline outline;
  };
  // Body and outline are worked out once per collider here rather than again for each pair.
  std::vector<Entry> entries;
  entries.reserve(colliders_.size());
  for (Collider2D* c : colliders_)
    entries.push_back({Ref<Collider2D>(c), c->attachedRigidbody().get(), c->WorldOutline()});

  std::set<std::pair<uint64_t, uint64_t>> now;
  std::vector<std::pair<size_t, size_t>> began;
  for (size_t i = 0; i < entries.size(); ++i) {
    for (size_t j = i + 1; j < entries.size(); ++j) {
      const Entry& a = entries[i];
      const Entry& b = entries[j];
      // Skips pairs with no body on either side, and colliders that move together on one body.
      if ((!a.body && !b.body) || a.body == b.body) continue;
      if (!Overlap(a.outline, b.outline)) continue;
      const auto key = std::make_pair(a.collider->serial_, b.collider->serial_);
      now.insert(key);
      if (!touching_.count(key)) began.emplace_back(i, j);
    }
  }
  // Must come before the callbacks: Unregister then erases a hidden collider's pairs from the
  // current set. Swapped afterwards, those pairs would come back, and the collider would not enter
  // afresh when shown again.
  touching_.swap(now);

  for (const auto& [i, j] : began) {
    // Each side is told in turn, the lower serial first. If the first side's callbacks hide either
    // collider, the second side is not told.
    for (const bool first : {true, false}) {
      Collider2D* self = entries[first ? i : j].collider.get();
      Collider2D* other = entries[first ? j : i].collider.get();
      // Either one may have been hidden by an earlier callback of this step.
      if (!self || !other || !self->inWorld() || !other->inWorld()) break;
      // One trigger is enough to make it a trigger contact for both sides.
      Deliver(*self, *other, self->isTrigger || other->isTrigger);
    }
  }
}

// Looks the bodies up again instead of using those found during detection, as earlier callbacks
// may have changed them.
void PhysicsWorld2D::Deliver(Collider2D& self, Collider2D& other, bool trigger) {
  Ref<Rigidbody2D> self_body = self.attachedRigidbody();
  GameObject* body_object = self_body ? &self_body->gameObject() : nullptr;
  if (trigger) {
    contact::ForEachReceiver(self.gameObject(), body_object, "OnTriggerEnter2D", [&](Component& c) {
      // Tested for each receiver, since the one before may have hidden the other collider.
      if (other.inWorld()) c.OnTriggerEnter2D(other);
    });
    return;
  }
  Collision2D collision;
  collision.collider = Ref<Collider2D>(&other);
  collision.otherCollider = Ref<Collider2D>(&self);
  collision.rigidbody = other.attachedRigidbody();
  // Names the object carrying the body, so a hit on a child collider is reported as its body's
  // object.
  collision.gameObject = collision.rigidbody ? Ref<GameObject>(&collision.rigidbody->gameObject())
                                             : Ref<GameObject>(&other.gameObject());
  contact::ForEachReceiver(self.gameObject(), body_object, "OnCollisionEnter2D", [&](Component& c) {
    if (other.inWorld()) c.OnCollisionEnter2D(collision);
  });
}

}  // namespace engine
