/*
 * Mirrors the engine's colliders and rigidbodies in a Bullet world. Joining and changing leave
 * most of the work for later: a collider waits in unresolved_, a body is marked dirty, and dirty_
 * tells Sync there is something to do. Sync first gives the waiting colliders their shapes and
 * owners, then rebuilds bodies, because Resolve marks owners dirty and RebuildBody reads their
 * lists of solids. Leaving Bullet is immediate, since it holds plain pointers into the records and
 * must let go before they are freed.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_helpers.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace engine {

using namespace physics_detail;

namespace {

// The binary search needs a list already sorted by serial: adding 5 to 2, 4, 9 stops at 9 and
// inserts before it.
template <class R>
void InsertBySerial(std::vector<R*>& list, R* item) {
  auto at = std::lower_bound(list.begin(), list.end(), item,
                             [](const R* x, const R* y) { return x->serial < y->serial; });
  list.insert(at, item);
}

template <class R>
void InsertOwnedBySerial(std::vector<std::unique_ptr<R>>& list, std::unique_ptr<R> item) {
  auto at = std::lower_bound(list.begin(), list.end(), item->serial,
                             [](const std::unique_ptr<R>& r, uint64_t s) { return r->serial < s; });
  list.insert(at, std::move(item));
}

// An absent item is no error; Unregister relies on this for colliders that were already resolved.
template <class R>
void EraseItem(std::vector<R*>& list, const R* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// A body's trigger is in Bullet's list of objects; a static collider is in the broadphase only.
void RemoveFromBullet(BulletParts& bullet, const ColliderRecord& record) {
  // Solids of a body and colliders still waiting for Sync have no object. The owner decides the
  // way out, so Detach clears it only after this call.
  if (!record.object) return;
  if (record.owner)
    bullet.world.removeCollisionObject(record.object.get());
  else
    bullet.RemoveStatic(*record.object);
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : bullet_(std::make_unique<BulletParts>()), contacts_(std::make_unique<ContactTracker>()) {
  bullet_->world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
  // Only moving objects need their bounds refreshed every step; we refresh moved statics.
  bullet_->world.setForceUpdateAllAabbs(false);
  bullet_->world.setGravity(bt::ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& c : colliders_) {
    RemoveFromBullet(*bullet_, *c);
    c->collider->record_ = nullptr;
  }
  for (auto& b : bodies_) {
    if (b->in_world) bullet_->world.removeRigidBody(b->body.get());
    b->rigidbody->record_ = nullptr;
  }
}

btDynamicsWorld& PhysicsWorld::bullet() {
  return bullet_->world;
}

void PhysicsWorld::set_gravity(const Vector3& gravity) {
  gravity_ = gravity;
  bullet_->world.setGravity(bt::ToBt(gravity));
  // Bullet's own setGravity passes the value on to active bodies only, so sleeping ones are set
  // here. Bodies not yet in the world take it when they are added.
  for (auto& b : bodies_)
    if (b->in_world && !b->rigidbody->isKinematic()) b->body->setGravity(bt::ToBt(gravity));
}

// --- joining and leaving -------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
  if (c.record_) return;
  // The serial stays with the component, so a collider that leaves and joins again keeps its place
  // in the ordering.
  if (!c.serial_) c.serial_ = NextSerial();
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &c;
  record->serial = c.serial_;
  c.record_ = record.get();
  unresolved_.push_back(record.get());
  record->index = colliders_.size();
  colliders_.push_back(std::move(record));
  dirty_ = true;
}

void PhysicsWorld::Unregister(Collider& c) {
  ColliderRecord* record = c.record_;
  if (!record) return;
  Detach(*record);
  EraseItem(unresolved_, record);
  c.record_ = nullptr;
  // Order does not matter here: what needs an order sorts by serial.
  const size_t at = record->index;
  // The last record fills the gap: when A leaves A, B, C, C moves to slot 0 and takes index 0. The
  // pop then frees A's record, so everything that points at it must be cleared above.
  std::swap(colliders_[at], colliders_.back());
  colliders_[at]->index = at;
  colliders_.pop_back();
  // After it is out of Bullet, so a query made by an exit callback no longer sees it.
  contacts_->End(c);
}

void PhysicsWorld::Changed(Collider& c) {
  ColliderRecord* record = c.record_;
  if (!record) return;
  Detach(*record);
  // A collider changed twice before a sync must wait only once, or Resolve would enter it twice in
  // its owner's list.
  if (std::find(unresolved_.begin(), unresolved_.end(), record) == unresolved_.end())
    unresolved_.push_back(record);
  dirty_ = true;
}

void PhysicsWorld::Register(Rigidbody& rb) {
  if (rb.record_) return;
  if (!rb.serial_) rb.serial_ = NextSerial();
  auto record = std::make_unique<BodyRecord>();
  record->rigidbody = &rb;
  record->serial = rb.serial_;
  // Stands in until the first Sync, when RebuildBody sets the real shape and adds the body to the
  // world.
  record->empty = std::make_unique<btEmptyShape>();
  record->compound = std::make_unique<btCompoundShape>(false);
  btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), nullptr, record->empty.get());
  record->body = std::make_unique<btRigidBody>(info);
  record->node = {record.get(), nullptr, record->serial, false, !rb.isKinematic()};
  record->body->setUserPointer(&record->node);
  record->body->setLinearVelocity(bt::ToBt(rb.velocity_));
  record->body->setAngularVelocity(bt::ToBt(rb.angular_velocity_));
  rb.record_ = record.get();
  ++rb.generation_;
  InsertOwnedBySerial(bodies_, std::move(record));
  // Colliders below it that were static, or moved with a body further up, now move with it.
  for (auto& c : rb.gameObject().GetComponentsInChildren<Collider>(true))
    if (c->record_) Changed(*c);
  dirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
  BodyRecord* record = rb.record_;
  if (!record) return;
  // Kept in the component so that Register can hand the velocities to a new Bullet body.
  rb.velocity_ = bt::FromBt(record->body->getLinearVelocity());
  rb.angular_velocity_ = bt::FromBt(record->body->getAngularVelocity());
  if (record->in_world) bullet_->world.removeRigidBody(record->body.get());
  record->in_world = false;
  // While the body is still readable, so that its object hears the exit of what it entered.
  contacts_->End(rb);
  // Its colliders stay; they find their new owner (or none) at the next sync.
  std::vector<ColliderRecord*> members = record->solids;
  members.insert(members.end(), record->triggers.begin(), record->triggers.end());
  // Walks a copy, because Changed calls Detach, which erases from the body's own lists. The record
  // must still be alive here, as Detach reaches it through the collider's owner.
  for (ColliderRecord* m : members) Changed(*m->collider);
  // From here on Resolve passes over this rigidbody, so its former colliders go to a body further
  // up or become static.
  rb.record_ = nullptr;
  ++rb.generation_;
  std::erase_if(bodies_, [&](const std::unique_ptr<BodyRecord>& r) { return r.get() == record; });
}

void PhysicsWorld::Changed(Rigidbody& rb) {
  if (!rb.record_) return;
  rb.record_->dirty = true;
  dirty_ = true;
}

// Undoes Resolve, leaving a record that can be resolved again or freed. On a record still waiting
// for Sync there is nothing to undo. The object leaves Bullet before it is freed, and the shape
// goes last because the object points at it.
void PhysicsWorld::Detach(ColliderRecord& record) {
  if (BodyRecord* owner = record.owner) {
    if (record.node.trigger) {
      EraseItem(owner->triggers, &record);
    } else {
      EraseItem(owner->solids, &record);
      // The compound must not keep pointing at a shape we are about to free.
      owner->compound->removeChildShape(record.shape.get());
      owner->dirty = true;
      dirty_ = true;
    }
  }
  if (Transform* watched = record.watch.watched()) watched->Unwatch(record.watch);
  // A note left in moved_ would outlast the record if the collider is being unregistered.
  if (record.watch.noted) {
    record.watch.noted = false;
    EraseItem(moved_, &record);
  }
  RemoveFromBullet(*bullet_, record);
  record.object.reset();
  record.shape.reset();
  record.owner = nullptr;
  record.child_index = -1;
}

void PhysicsWorld::Resolve(ColliderRecord& record) {
  Collider& c = *record.collider;
  BodyRecord* owner = nullptr;
  // The search starts at the collider's own object and stops at the nearest registered rigidbody:
  // with body A above body B above the collider, B owns it.
  for (const Transform* t = &c.transform(); t && !owner; t = t->parent())
    for (const auto& comp : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->record_) {
        owner = rb->record_;
        break;
      }
  record.scale = c.transform().lossyScale();
  record.shape = bt::MakeShape(c.shape(), record.scale);
  // Colliders of one body share its serial as owner, so the pair filter drops pairs among them; a
  // static collider uses its own serial.
  record.node = {owner, &record, owner ? owner->serial : record.serial, c.isTrigger(),
                 owner && !owner->rigidbody->isKinematic()};
  ShapePose(c, record.position, record.rotation);
  if (owner) {
    record.owner = owner;
    record.local = RelativePose(owner->rigidbody->gameObject(), c);
    record.seen_count = c.transform().changeCount();
    // A solid gets no object of its own. Its shape becomes a child of the compound when Sync
    // rebuilds the owner.
    if (!c.isTrigger()) {
      InsertBySerial(owner->solids, &record);
      owner->dirty = true;
      return;
    }
    InsertBySerial(owner->triggers, &record);
  }
  record.object = std::make_unique<btCollisionObject>();
  record.object->setCollisionShape(record.shape.get());
  record.object->setUserPointer(&record.node);
  record.object->setWorldTransform(bt::Pose(record.position, record.rotation));
  int flags = c.isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
  if (owner) {
    // A body's trigger rides along with it; it must stay awake to be looked at every step.
    record.object->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    record.object->forceActivationState(DISABLE_DEACTIVATION);
    bullet_->world.addCollisionObject(record.object.get());
  } else {
    record.object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
    // Asleep, so Bullet leaves its bounds alone until we move it.
    record.object->forceActivationState(ISLAND_SLEEPING);
    record.watch.record = &record;
    record.watch.moved = &moved_;
    c.transform().Watch(record.watch);
    bullet_->AddStatic(*record.object);
    // TidyBroadphase reads both counters to judge when enough statics have joined and settled to
    // rebuild the tree.
    ++statics_joined_;
    steps_since_join_ = 0;
  }
}

void PhysicsWorld::RebuildBody(BodyRecord& record) {
  Rigidbody& rb = *record.rigidbody;
  btRigidBody& body = *record.body;
  const bool was_in = record.in_world;
  const bool was_dynamic = record.node.dynamic;
  // Bullet files a body by its flags and shape when it is added, so it is taken out before these
  // change and added again at the end.
  if (was_in) bullet_->world.removeRigidBody(&body);
  record.com = rb.centerOfMass();
  record.compound = std::make_unique<btCompoundShape>(false);
  for (size_t i = 0; i < record.solids.size(); ++i) {
    ColliderRecord* s = record.solids[i];
    // Must equal the position in solids: contacts look up the touched collider by the child index
    // Bullet reports.
    s->child_index = static_cast<int>(i);
    // Bullet takes a body's origin as its centre of mass, so children shift by it: with com (0, 1,
    // 0), a solid at (0, 3, 0) becomes a child at (0, 2, 0).
    record.compound->addChildShape(Offset(-record.com) * s->local, s->shape.get());
  }
  btCollisionShape* shape = record.solids.empty()
                                ? static_cast<btCollisionShape*>(record.empty.get())
                                : static_cast<btCollisionShape*>(record.compound.get());
  body.setCollisionShape(shape);
  const bool kinematic = rb.isKinematic();
  btVector3 inertia(0, 0, 0);
  if (kinematic) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(0, inertia);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Without solids the inertia stays zero, which Bullet treats as a body that torque cannot
    // turn.
    if (!record.solids.empty()) shape->calculateLocalInertia(rb.mass(), inertia);
    body.setMassProps(rb.mass(), inertia);
    if (rb.sleep_requested_) {
      body.forceActivationState(ISLAND_SLEEPING);
    } else {
      // Left over from a kinematic spell, this state would be kept by activate, and the body could
      // not fall asleep again.
      if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
      body.activate(true);
    }
  }
  body.updateInertiaTensor();
  body.setDamping(0, 0);  // drag is ours, applied as the engine defines it
  body.setAngularFactor(rb.freezeRotation() ? 0.0f : 1.0f);
  body.setSleepingThresholds(rb.sleepThreshold(), rb.sleepThreshold());
  const btTransform pose = ObjectPose(rb.gameObject()) * Offset(record.com);
  body.setWorldTransform(pose);
  // Both transforms are set together so that Bullet derives no velocity from the jump to this
  // pose.
  body.setInterpolationWorldTransform(pose);
  // Recorded as our own pose, so the next SyncPoses does not take it for a teleport by the game.
  record.written_position = rb.transform().position();
  record.written_rotation = rb.transform().rotation();
  record.written_count = rb.transform().changeCount();
  record.node.dynamic = !kinematic;
  bullet_->world.addRigidBody(&body);
  record.in_world = true;
  record.dirty = false;
  if (was_dynamic != record.node.dynamic) {
    for (ColliderRecord* t : record.triggers) {
      // Re-added, so the pair filter looks at it again with the new kind.
      t->node.dynamic = record.node.dynamic;
      bullet_->world.removeCollisionObject(t->object.get());
      bullet_->world.addCollisionObject(t->object.get());
    }
    for (ColliderRecord* s : record.solids) s->node.dynamic = record.node.dynamic;
  }
}

void PhysicsWorld::Sync() {
  if (!dirty_) return;
  dirty_ = false;
  std::vector<ColliderRecord*> pending;
  pending.swap(unresolved_);
  // Colliders queued as 9, 2, 5 are resolved as 2, 5, 9, whatever order the changes came in.
  std::sort(pending.begin(), pending.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
  for (ColliderRecord* r : pending) Resolve(*r);
  for (auto& b : bodies_)
    if (b->dirty || !b->in_world) RebuildBody(*b);
}

}  // namespace engine
