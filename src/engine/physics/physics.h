#pragma once

#include <cstdint>
#include <limits>

#include "engine/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Queries of the current world's physics, for game code. Including this header brings in
// everything game code needs of the 3D physics.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggers triggers = QueryTriggers::Ignore);
  static bool Raycast(const Vector3& origin, const Vector3& direction,
                      float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggers triggers = QueryTriggers::Ignore);

  static Vector3 gravity();
  static void set_gravity(const Vector3& gravity);
};

}  // namespace engine
