#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/ray_shapes.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace engine {

namespace {

const PhysicsNode* NodeOf(const btCollisionObject* object) {
  return object ? static_cast<const PhysicsNode*>(object->getUserPointer()) : nullptr;
}

// Which pairs Bullet looks at: nothing of one owner against itself, and nothing between parties
// that can neither move nor report (static against static, kinematic against static solids).
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const PhysicsNode* a = NodeOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const PhysicsNode* b = NodeOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a || !b || a->owner == b->owner) return false;
    if (!a->body && !b->body) return false;
    if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
    return true;
  }
};

bool Near(const Vector3& a, const Vector3& b) {
  const Vector3 d = glm::abs(a - b);
  return d.x <= 1e-5f && d.y <= 1e-5f && d.z <= 1e-5f;
}

bool Near(const Quaternion& a, const Quaternion& b) {
  return std::abs(glm::dot(a, b)) >= 1.0f - 1e-7f;
}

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

template <class R>
void EraseItem(std::vector<R*>& list, const R* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// The centre of a collider's shape and its rotation, in world space.
void ShapePose(const Collider& c, Vector3& position, Quaternion& rotation) {
  const Transform& t = c.transform();
  position = t.TransformPoint(c.center());
  rotation = t.rotation();
}

btTransform RelativePose(const GameObject& bodyObject, const Collider& c) {
  Vector3 p;
  Quaternion q;
  ShapePose(c, p, q);
  const Transform& bt = bodyObject.transform();
  const Quaternion inv = glm::inverse(bt.rotation());
  return bt::Pose(inv * (p - bt.position()), inv * q);
}

btTransform ObjectPose(const GameObject& object) {
  return bt::Pose(object.transform().position(), object.transform().rotation());
}

btTransform Offset(const Vector3& v) {
  return btTransform(btQuaternion::getIdentity(), bt::ToBt(v));
}

}  // namespace

struct BulletParts {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;
};

PhysicsWorld::PhysicsWorld()
    : bullet_(std::make_unique<BulletParts>()), contacts_(std::make_unique<ContactTracker>()) {
  bullet_->world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
  // Only moving objects need their bounds refreshed every step; we refresh moved statics.
  bullet_->world.setForceUpdateAllAabbs(false);
  bullet_->world.setGravity(bt::ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& c : colliders_) {
    if (c->object) bullet_->world.removeCollisionObject(c->object.get());
    c->collider->record_ = nullptr;
  }
  for (auto& b : bodies_) {
    if (b->in_world) bullet_->world.removeRigidBody(b->body.get());
    b->rigidbody->record_ = nullptr;
  }
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (auto* existing = world.GetSystem<PhysicsWorld>()) return *existing;
  return world.AddSystem<PhysicsWorld>();
}

btDynamicsWorld& PhysicsWorld::bullet() {
  return bullet_->world;
}

void PhysicsWorld::set_gravity(const Vector3& gravity) {
  gravity_ = gravity;
  bullet_->world.setGravity(bt::ToBt(gravity));
  for (auto& b : bodies_)
    if (b->in_world && !b->rigidbody->isKinematic()) b->body->setGravity(bt::ToBt(gravity));
}

// --- joining and leaving -------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
  if (c.record_) return;
  if (!c.serial_) c.serial_ = NextSerial();
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &c;
  record->serial = c.serial_;
  c.record_ = record.get();
  unresolved_.push_back(record.get());
  InsertOwnedBySerial(colliders_, std::move(record));
  dirty_ = true;
}

void PhysicsWorld::Unregister(Collider& c) {
  ColliderRecord* record = c.record_;
  if (!record) return;
  Detach(*record);
  EraseItem(unresolved_, record);
  c.record_ = nullptr;
  std::erase_if(colliders_,
                [&](const std::unique_ptr<ColliderRecord>& r) { return r.get() == record; });
  // After it is out of Bullet, so a query made by an exit callback no longer sees it.
  contacts_->End(c);
}

void PhysicsWorld::Changed(Collider& c) {
  ColliderRecord* record = c.record_;
  if (!record) return;
  Detach(*record);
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
  rb.velocity_ = bt::FromBt(record->body->getLinearVelocity());
  rb.angular_velocity_ = bt::FromBt(record->body->getAngularVelocity());
  if (record->in_world) bullet_->world.removeRigidBody(record->body.get());
  record->in_world = false;
  // Its colliders stay; they find their new owner (or none) at the next sync.
  std::vector<ColliderRecord*> members = record->solids;
  members.insert(members.end(), record->triggers.begin(), record->triggers.end());
  for (ColliderRecord* m : members) Changed(*m->collider);
  rb.record_ = nullptr;
  ++rb.generation_;
  std::erase_if(bodies_, [&](const std::unique_ptr<BodyRecord>& r) { return r.get() == record; });
}

void PhysicsWorld::Changed(Rigidbody& rb) {
  if (!rb.record_) return;
  rb.record_->dirty = true;
  dirty_ = true;
}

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
  if (record.object) bullet_->world.removeCollisionObject(record.object.get());
  record.object.reset();
  record.shape.reset();
  record.owner = nullptr;
  record.child_index = -1;
}

void PhysicsWorld::Resolve(ColliderRecord& record) {
  Collider& c = *record.collider;
  BodyRecord* owner = nullptr;
  for (const Transform* t = &c.transform(); t && !owner; t = t->parent())
    for (const auto& comp : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->record_) {
        owner = rb->record_;
        break;
      }
  record.scale = c.transform().lossyScale();
  record.shape = bt::MakeShape(c.shape(), record.scale);
  record.node = {owner, &record, owner ? owner->serial : record.serial, c.isTrigger(),
                 owner && !owner->rigidbody->isKinematic()};
  ShapePose(c, record.position, record.rotation);
  if (owner) {
    record.owner = owner;
    record.local = RelativePose(owner->rigidbody->gameObject(), c);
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
  } else {
    record.object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
    // Asleep, so Bullet leaves its bounds alone until we move it.
    record.object->forceActivationState(ISLAND_SLEEPING);
  }
  bullet_->world.addCollisionObject(record.object.get());
}

void PhysicsWorld::RebuildBody(BodyRecord& record) {
  Rigidbody& rb = *record.rigidbody;
  btRigidBody& body = *record.body;
  const bool was_in = record.in_world;
  const bool was_dynamic = record.node.dynamic;
  if (was_in) bullet_->world.removeRigidBody(&body);
  record.com = rb.centerOfMass();
  record.compound = std::make_unique<btCompoundShape>(false);
  for (size_t i = 0; i < record.solids.size(); ++i) {
    ColliderRecord* s = record.solids[i];
    s->child_index = static_cast<int>(i);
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
    if (!record.solids.empty()) shape->calculateLocalInertia(rb.mass(), inertia);
    body.setMassProps(rb.mass(), inertia);
    if (rb.sleep_requested_) {
      body.forceActivationState(ISLAND_SLEEPING);
    } else {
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
  body.setInterpolationWorldTransform(pose);
  record.written_position = rb.transform().position();
  record.written_rotation = rb.transform().rotation();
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
  std::sort(pending.begin(), pending.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
  for (ColliderRecord* r : pending) Resolve(*r);
  for (auto& b : bodies_)
    if (b->dirty || !b->in_world) RebuildBody(*b);
}

// --- the step ------------------------------------------------------------------------------

void PhysicsWorld::SyncPoses(float dt) {
  for (auto& r : colliders_) {
    if (r->owner || !r->object) continue;
    Vector3 p;
    Quaternion q;
    ShapePose(*r->collider, p, q);
    const Vector3 s = r->collider->transform().lossyScale();
    if (!Near(s, r->scale)) {
      // A new size: easiest as a fresh object.
      Changed(*r->collider);
      continue;
    }
    if (Near(p, r->position) && Near(q, r->rotation)) continue;
    r->position = p;
    r->rotation = q;
    r->object->setWorldTransform(bt::Pose(p, q));
    bullet_->world.updateSingleAabb(r->object.get());
  }
  Sync();  // the re-made ones

  for (auto& record : bodies_) {
    if (!record->in_world) continue;
    Rigidbody& rb = *record->rigidbody;
    btRigidBody& body = *record->body;
    const GameObject& go = rb.gameObject();
    const Vector3 p = go.transform().position();
    const Quaternion q = go.transform().rotation();
    const bool teleported =
        !Near(p, record->written_position) || !Near(q, record->written_rotation);
    // Colliders on child objects may have been moved within the body.
    for (ColliderRecord* s : record->solids) {
      if (&s->collider->gameObject() == &go) continue;
      const btTransform local = RelativePose(go, *s->collider);
      if (local == s->local) continue;
      s->local = local;
      record->compound->updateChildTransform(s->child_index, Offset(-record->com) * local);
    }
    if (rb.isKinematic()) {
      const Vector3 tp = rb.move_position_.value_or(p);
      const Quaternion tq = rb.move_rotation_.value_or(q);
      const btTransform pose = bt::Pose(tp, tq) * Offset(record->com);
      if (rb.move_position_ || rb.move_rotation_) {
        body.setWorldTransform(pose);  // Bullet derives the velocity from the last pose
      } else if (teleported) {
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
      }
      record->velocity_before_step = bt::FromBt(body.getLinearVelocity());
    } else {
      if (teleported) {
        const btTransform pose = bt::Pose(p, q) * Offset(record->com);
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        body.activate(true);
      }
      const float inv_mass = body.getInvMass();
      if (rb.pending_impulse_ != Vector3(0.0f)) {
        body.applyCentralImpulse(bt::ToBt(rb.pending_impulse_));
        rb.wake_pending_ = true;
      }
      if (rb.pending_force_ != Vector3(0.0f)) {
        body.applyCentralForce(bt::ToBt(rb.pending_force_));
        rb.wake_pending_ = true;
      }
      if (rb.wake_pending_) body.activate(true);
      if (body.isActive()) rb.sleep_requested_ = false;
      if (body.isActive() && inv_mass > 0.0f) {
        body.setLinearVelocity(body.getLinearVelocity() / (1.0f + rb.drag() * dt));
        body.setAngularVelocity(body.getAngularVelocity() / (1.0f + rb.angularDrag() * dt));
      }
      record->velocity_before_step = bt::FromBt(body.getLinearVelocity());
    }
    rb.pending_force_ = rb.pending_impulse_ = Vector3(0.0f);
    rb.wake_pending_ = false;
    if (!record->triggers.empty()) {
      const btTransform base =
          bt::Pose(rb.move_position_.value_or(p), rb.move_rotation_.value_or(q));
      for (ColliderRecord* t : record->triggers) t->object->setWorldTransform(base * t->local);
    }
  }
}

void PhysicsWorld::WriteBack() {
  for (auto& record : bodies_) {
    if (!record->in_world) continue;
    Rigidbody& rb = *record->rigidbody;
    Transform& t = rb.transform();
    if (rb.isKinematic()) {
      if (rb.move_position_) t.set_position(*rb.move_position_);
      if (rb.move_rotation_) t.set_rotation(*rb.move_rotation_);
      rb.move_position_.reset();
      rb.move_rotation_.reset();
    } else if (record->body->isActive()) {
      const btTransform pose = record->body->getWorldTransform() * Offset(-record->com);
      t.set_position(bt::FromBt(pose.getOrigin()));
      t.set_rotation(bt::FromBt(pose.getRotation()));
    }
    record->written_position = t.position();
    record->written_rotation = t.rotation();
  }
}

void PhysicsWorld::GatherContacts() {
  btDispatcher& dispatcher = bullet_->dispatcher;
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const PhysicsNode* na = NodeOf(m->getBody0());
    const PhysicsNode* nb = NodeOf(m->getBody1());
    if (!na || !nb) continue;
    const bool trigger = na->trigger || nb->trigger;
    // A compound reports which child touched; pick the lowest-numbered collider on each side.
    auto collider_of = [](const PhysicsNode& node, int child) -> ColliderRecord* {
      if (node.collider) return node.collider;
      const auto& solids = node.body->solids;
      if (child >= 0 && child < static_cast<int>(solids.size())) return solids[child];
      return solids.empty() ? nullptr : solids.front();
    };
    ContactTracker::Touch touch;
    touch.trigger = trigger;
    ColliderRecord* ca = nullptr;
    ColliderRecord* cb = nullptr;
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (trigger && pt.getDistance() > 0) continue;  // near, not inside
      ColliderRecord* pa = collider_of(*na, pt.m_index0);
      ColliderRecord* pb = collider_of(*nb, pt.m_index1);
      if (pa && (!ca || pa->serial < ca->serial)) ca = pa;
      if (pb && (!cb || pb->serial < cb->serial)) cb = pb;
      touch.points.push_back(
          {bt::FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
           bt::FromBt(pt.m_normalWorldOnB), pt.getDistance()});
    }
    if (!ca || !cb) continue;
    auto side = [](const PhysicsNode& node, ColliderRecord& c) {
      ContactTracker::Side s;
      s.collider = Ref<Collider>(c.collider);
      s.collider_serial = c.serial;
      s.owner = node.owner;
      if (node.body) {
        s.body = Ref<Rigidbody>(node.body->rigidbody);
        s.velocity_before = node.body->velocity_before_step;
        s.velocity = bt::FromBt(node.body->body->getLinearVelocity());
      }
      return s;
    };
    touch.a = side(*na, *ca);
    touch.b = side(*nb, *cb);
    if (touch.a.owner > touch.b.owner) {
      std::swap(touch.a, touch.b);
      for (ContactPoint& p : touch.points) p.normal = -p.normal;
    }
    contacts_->Observe(std::move(touch));
  }
}

void PhysicsWorld::PhysicsStep(World& /*world*/, float dt) {
  Sync();
  SyncPoses(dt);
  bullet_->world.stepSimulation(dt, 0);
  WriteBack();
  GatherContacts();
  contacts_->Dispatch();
}

void PhysicsWorld::SceneUnloading(World& /*world*/) {
  contacts_->set_suppressed(true);
}

void PhysicsWorld::EndOfFrame(World& /*world*/) {
  contacts_->set_suppressed(false);
}

// --- queries -------------------------------------------------------------------------------

namespace {

// Gathers what the broadphase finds along a ray; the shapes are then tested exactly.
struct Candidates : btBroadphaseRayCallback {
  std::vector<const btCollisionObject*> objects;
  Candidates(const btVector3& from, const btVector3& to) {
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, uint32_t layerMask, QueryTriggers triggers,
                           const Rigidbody* ignore) {
  Sync();
  const Vector3 dir = Normalized(direction);
  if (dir == Vector3(0.0f) || !(maxDistance >= 0.0f)) return false;
  // "No limit" still needs an end for the broadphase.
  const float length = std::min(maxDistance, 1.0e6f);
  const uint64_t ignore_owner = ignore && ignore->record_ ? ignore->record_->serial : 0;
  Candidates candidates(bt::ToBt(origin), bt::ToBt(origin + dir * length));
  bullet_->broadphase.rayTest(bt::ToBt(origin), bt::ToBt(origin + dir * length), candidates);

  float best = length;
  const ColliderRecord* found = nullptr;
  Vector3 found_normal(0.0f);
  auto consider = [&](const ColliderRecord& c, const btCollisionShape& shape,
                      const btTransform& pose) {
    if (!(Layers::Bit(c.collider->gameObject().layer()) & layerMask)) return;
    float d;
    Vector3 n;
    if (!bt::RayShape(shape, pose, origin, dir, best, d, n)) return;
    // Ties go to the lower-numbered collider, whatever order the broadphase found them in.
    if (found && d == best && c.serial > found->serial) return;
    best = d;
    found = &c;
    found_normal = n;
  };
  for (const btCollisionObject* object : candidates.objects) {
    const PhysicsNode* node = NodeOf(object);
    if (!node || (ignore_owner && node->owner == ignore_owner)) continue;
    if (node->trigger && triggers == QueryTriggers::Ignore) continue;
    if (node->collider) {
      consider(*node->collider, *node->collider->shape, object->getWorldTransform());
      continue;
    }
    const BodyRecord& body = *node->body;
    if (body.solids.empty()) continue;
    const btTransform& base = object->getWorldTransform();
    for (const ColliderRecord* s : body.solids)
      consider(*s, *s->shape, base * body.compound->getChildTransform(s->child_index));
  }
  if (!found) return false;
  if (hit) {
    hit->distance = best;
    hit->point = origin + dir * best;
    hit->normal = found_normal;
    hit->collider = Ref<Collider>(found->collider);
    hit->rigidbody = found->owner ? Ref<Rigidbody>(found->owner->rigidbody) : Ref<Rigidbody>();
  }
  return true;
}

}  // namespace engine
