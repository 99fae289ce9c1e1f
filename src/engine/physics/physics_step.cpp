#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_helpers.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace engine {

using namespace physics_detail;

void PhysicsWorld::SyncPoses(float dt) {
  // Only static colliders whose transforms changed; the others are where Bullet has them.
  moving_.swap(moved_);
  for (ColliderRecord* r : moving_) {
    r->watch.noted = false;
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
  moving_.clear();
  Sync();  // the re-made ones

  for (auto& record : bodies_) {
    if (!record->in_world) continue;
    Rigidbody& rb = *record->rigidbody;
    btRigidBody& body = *record->body;
    const GameObject& go = rb.gameObject();
    const Transform& tr = go.transform();
    // An unchanged count means the transform holds exactly what the last step wrote.
    const bool touched = tr.changeCount() != record->written_count;
    const Vector3 p = touched ? tr.position() : record->written_position;
    const Quaternion q = touched ? tr.rotation() : record->written_rotation;
    const bool teleported =
        touched && (!Near(p, record->written_position) || !Near(q, record->written_rotation));
    // Colliders on child objects may have been moved within the body.
    for (ColliderRecord* s : record->solids) {
      const uint32_t count = s->collider->transform().changeCount();
      if (count == s->seen_count || &s->collider->gameObject() == &go) continue;
      s->seen_count = count;
      const btTransform local = RelativePose(go, *s->collider);
      // Derived through the world pose, the same place reads a little differently each step.
      if (NearPose(local, s->local, Magnitude(p))) continue;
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
    const uint32_t before = t.changeCount();
    if (rb.isKinematic()) {
      if (rb.move_position_) t.set_position(*rb.move_position_);
      if (rb.move_rotation_) t.set_rotation(*rb.move_rotation_);
      rb.move_position_.reset();
      rb.move_rotation_.reset();
    } else if (record->body->isActive()) {
      const btTransform pose = record->body->getWorldTransform() * Offset(-record->com);
      t.SetPositionAndRotation(bt::FromBt(pose.getOrigin()), bt::FromBt(pose.getRotation()));
    }
    const uint32_t ours = t.changeCount() - before;
    // Moving the body moves its solids with it: what they were relative to it still holds.
    for (ColliderRecord* s : record->solids) {
      const uint32_t count = s->collider->transform().changeCount();
      if (count - ours == s->seen_count) s->seen_count = count;
    }
    if (t.changeCount() == record->written_count) continue;
    record->written_position = t.position();
    record->written_rotation = t.rotation();
    record->written_count = t.changeCount();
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
    ContactTracker::Touch& touch = contacts_->AddTouch();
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
    if (!ca || !cb) {
      contacts_->DropTouch();
      continue;
    }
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
  }
}

void PhysicsWorld::PhysicsStep(World& /*world*/, float dt) {
  Sync();
  SyncPoses(dt);
  bullet_->world.stepSimulation(dt, 0);
  TidyBroadphase();
  WriteBack();
  GatherContacts();
  contacts_->Dispatch();
}

// Bullet files still colliders into its tree one at a time, and a tree grown so answers slowly:
// every moving body and every wheel's ray walks it at each step. Once many have joined (a scene
// was built) and they have settled into the tree of still objects, it is rebuilt from the top.
void PhysicsWorld::TidyBroadphase() {
  constexpr int kSettleSteps = 3;  // Bullet moves a still object to that tree after two steps
  if (statics_joined_ == 0 || ++steps_since_join_ < kSettleSteps) return;
  const int still = bullet_->broadphase.m_sets[1].m_leaves;
  if (statics_joined_ < std::max(64, still / 4)) return;
  // Bullet pairs up the last few leaves of each branch by trying every pair, which for its default
  // of 128 leaves costs more than the whole top-down split; small bunches build as good a tree.
  constexpr int kBottomUpBelow = 8;
  for (btDbvt& tree : bullet_->broadphase.m_sets) tree.optimizeTopDown(kBottomUpBelow);
  statics_joined_ = 0;
}

void PhysicsWorld::SceneUnloading(World& /*world*/) {
  contacts_->set_suppressed(true);
}

void PhysicsWorld::EndOfFrame(World& /*world*/) {
  contacts_->set_suppressed(false);
}

}  // namespace engine
