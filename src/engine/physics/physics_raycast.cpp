/*
 * Answers a ray query in two passes: the broadphase gathers the objects whose bounds the ray may
 * cross, then their shapes are tested exactly and the nearest accepted one is kept. Sync runs
 * first, so colliders and bodies changed since the last step are already in place. The candidate
 * list belongs to the world and is reused from call to call, so one query must finish before the
 * next begins.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_helpers.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/ray_shapes.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace engine {

using namespace physics_detail;

namespace {

// Gathers what the broadphase finds along a ray; the shapes are then tested exactly.
struct Candidates : btBroadphaseRayCallback {
  std::vector<const btCollisionObject*>& objects;
  Candidates(const btVector3& from, const btVector3& to,
             std::vector<const btCollisionObject*>& found)
      : objects(found) {
    objects.clear();
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // A zero component gets a huge inverse in place of a division by zero: direction (0, 0, -1)
      // gives inverses (large, large, -1) and signs (0, 0, 1).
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
  // Written as a negation so that a NaN distance is refused along with negative ones.
  if (dir == Vector3(0.0f) || !(maxDistance >= 0.0f)) return false;
  // "No limit" still needs an end for the broadphase.
  const float length = std::min(maxDistance, 1.0e6f);
  // Zero stands for nobody to ignore; registered bodies have nonzero serials.
  const uint64_t ignore_owner = ignore && ignore->record_ ? ignore->record_->serial : 0;
  Candidates candidates(bt::ToBt(origin), bt::ToBt(origin + dir * length), ray_candidates_);
  bullet_->broadphase.rayTest(bt::ToBt(origin), bt::ToBt(origin + dir * length), candidates);

  // Shrinks with each accepted hit and is handed to the next exact test as its limit.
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
    // Solids are tested one by one so that layer and tie rules apply to each. The child transform
    // already has the centre of mass taken off, which matches base, the body's pose at that
    // centre.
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
