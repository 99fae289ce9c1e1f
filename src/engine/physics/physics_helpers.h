#pragma once

// Small helpers shared by the physics world's files.

#include <btBulletDynamicsCommon.h>

#include "engine/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_records.h"

namespace engine::physics_detail {

inline const PhysicsNode* NodeOf(const btCollisionObject* object) {
  return object ? static_cast<const PhysicsNode*>(object->getUserPointer()) : nullptr;
}

inline bool Near(const Vector3& a, const Vector3& b) {
  const Vector3 d = glm::abs(a - b);
  return d.x <= 1e-5f && d.y <= 1e-5f && d.z <= 1e-5f;
}

inline bool Near(const Quaternion& a, const Quaternion& b) {
  return std::abs(glm::dot(a, b)) >= 1.0f - 1e-7f;
}

// Two poses relative to a body that differ by no more than the rounding of deriving them
// through world space, `distance` from the origin.
inline bool NearPose(const btTransform& a, const btTransform& b, float distance) {
  const btVector3 d = a.getOrigin() - b.getOrigin();
  const float tolerance = 1e-5f + 2e-6f * distance;
  return d.length2() <= tolerance * tolerance &&
         std::abs(a.getRotation().dot(b.getRotation())) >= 1.0f - 1e-7f;
}

// The centre of a collider's shape and its rotation, in world space.
inline void ShapePose(const Collider& c, Vector3& position, Quaternion& rotation) {
  const Transform& t = c.transform();
  position = t.TransformPoint(c.center());
  rotation = t.rotation();
}

inline btTransform RelativePose(const GameObject& bodyObject, const Collider& c) {
  Vector3 p;
  Quaternion q;
  ShapePose(c, p, q);
  const Transform& bt = bodyObject.transform();
  const Quaternion inv = glm::inverse(bt.rotation());
  return bt::Pose(inv * (p - bt.position()), inv * q);
}

inline btTransform ObjectPose(const GameObject& object) {
  return bt::Pose(object.transform().position(), object.transform().rotation());
}

inline btTransform Offset(const Vector3& v) {
  return btTransform(btQuaternion::getIdentity(), bt::ToBt(v));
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

}  // namespace engine::physics_detail

namespace engine {

struct BulletParts {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  physics_detail::PairFilter filter;

  // A moving body's bounds in the broadphase reach half its size ahead in the way it moves, so
  // a car or truck that moves on a little keeps its place in the tree and does not walk the
  // whole tree of still colliders again at every step. Contacts still come from the exact
  // shapes; only which pairs are looked at changes.
  static constexpr btScalar kMotionPrediction = 0.5f;
  BulletParts() { broadphase.m_prediction = kMotionPrediction; }

  // Static colliders stand in the broadphase only, outside the world's list of objects: Bullet
  // walks that list several times a step (bounds, islands, kinematic bodies), and a collider that
  // does not move has no business in any of those walks. Pairs, contacts and rays find it through
  // the broadphase all the same. This is what addCollisionObject does, less the list.
  void AddStatic(btCollisionObject& object) {
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    object.setBroadphaseHandle(broadphase.createProxy(
        lo, hi, object.getCollisionShape()->getShapeType(), &object,
        btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter, &dispatcher));
  }
  void RemoveStatic(btCollisionObject& object) {
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) return;
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &dispatcher);
    broadphase.destroyProxy(proxy, &dispatcher);
    object.setBroadphaseHandle(nullptr);
  }
};

}  // namespace engine
