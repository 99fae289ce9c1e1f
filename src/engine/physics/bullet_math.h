#pragma once

// Conversions between the engine's glm maths and Bullet's: part of the extension API for
// packages built on Bullet (docs/physics.md).

#include <LinearMath/btTransform.h>

#include "engine/math.h"

namespace engine::bt {

inline btVector3 ToBt(const Vector3& v) {
  return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
  return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform Pose(const Vector3& position, const Quaternion& rotation) {
  return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace engine::bt
