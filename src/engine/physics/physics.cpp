/*
 * Passes game code's static physics queries on to the world that PhysicsWorld::Current() returns
 * at the moment of the call, so nothing is kept here between calls.
 */
#include "engine/physics/physics.h"

#include "engine/world.h"

namespace engine {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
  return PhysicsWorld::Current().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      uint32_t layerMask, QueryTriggers triggers) {
  // A null hit asks only whether something is struck; the world's query then fills in no details.
  return PhysicsWorld::Current().Raycast(origin, direction, nullptr, maxDistance, layerMask,
                                         triggers);
}

Vector3 Physics::gravity() {
  return PhysicsWorld::Current().gravity();
}

void Physics::set_gravity(const Vector3& gravity) {
  PhysicsWorld::Current().set_gravity(gravity);
}

}  // namespace engine
