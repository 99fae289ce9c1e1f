#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/collider.h"

namespace engine::bt {

// The Bullet shape of a collider, its dimensions multiplied by the object's (absolute) scale.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape, const Vector3& scale);

}  // namespace engine::bt
