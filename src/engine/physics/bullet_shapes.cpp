/*
 * Turns a collider's dimensions and its object's scale into a new Bullet shape that the caller
 * owns. Negative sizes and scales count by magnitude, and half extents and radii are kept at or
 * above kMinimumExtent, so a flattened collider still has some thickness. The collider's centre is
 * not applied here.
 */
#include "engine/physics/bullet_shapes.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

namespace engine::bt {

namespace {
constexpr float kMinimumExtent = 1e-3f;
constexpr float kDefaultMargin = 0.04f;
}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, const Vector3& scale) {
  const Vector3 s = glm::abs(scale);
  switch (shape.kind) {
    case ColliderShape::Kind::Box: {
      const Vector3 half = glm::max(glm::abs(shape.size) * s * 0.5f, Vector3(kMinimumExtent));
      auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
      // Bullet keeps the margin inside the box; a thin box needs a thinner one.
      box->setMargin(std::min(kDefaultMargin, 0.2f * std::min({half.x, half.y, half.z})));
      return box;
    }
    case ColliderShape::Kind::Sphere: {
      // A sphere stays round, so the largest scale wins: radius 0.5 at scale (1, 2, 3) gives 1.5.
      const float r = std::max(std::abs(shape.radius) * std::max({s.x, s.y, s.z}), kMinimumExtent);
      return std::make_unique<btSphereShape>(r);
    }
    case ColliderShape::Kind::Capsule: {
      const int axis = std::clamp(shape.direction, 0, 2);
      const float along = s[axis];
      const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      const float r = std::max(std::abs(shape.radius) * across, kMinimumExtent);
      // Bullet takes the length between the cap centres: height 2 with radius 0.5 leaves 1. A
      // capsule shorter than its caps becomes a sphere.
      const float cylinder = std::max(std::abs(shape.height) * along - 2.0f * r, 0.0f);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
      return std::make_unique<btCapsuleShape>(r, cylinder);
    }
  }
  return std::make_unique<btSphereShape>(kMinimumExtent);
}

}  // namespace engine::bt
