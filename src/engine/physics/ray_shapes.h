#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <LinearMath/btTransform.h>

#include "engine/math.h"

namespace engine::bt {

// Where a ray first meets a shape placed at `pose`: exact for boxes, spheres and capsules, which
// Bullet's general ray test gets wrong by centimetres against a large ground slab. A ray that
// starts inside the shape does not hit it. `direction` is a unit vector.
bool RayShape(const btCollisionShape& shape, const btTransform& pose, const Vector3& origin,
              const Vector3& direction, float maxDistance, float& distance, Vector3& normal);

}  // namespace engine::bt
