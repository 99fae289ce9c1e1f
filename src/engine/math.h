#pragma once

// Vector and rotation maths. World axes: y up, z forward, x right; angles in degrees.
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};

inline Quaternion IdentityRotation() {
  return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

// Euler angles in degrees, applied z, then x, then y (roll, pitch, yaw).
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
  return Euler(Vector3(x, y, z));
}
// The inverse of Euler, each angle in [0, 360).
Vector3 EulerAngles(const Quaternion& q);

Quaternion AngleAxis(float degrees, const Vector3& axis);
// The rotation that looks along `forward` with `up` as near to up as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
// The shortest rotation that turns `from` onto `to`. Opposite vectors turn half a circle about
// an axis at right angles to `from`, so a car on its roof over flat ground still gets a
// rotation; a zero vector gives none.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Spherical interpolation the short way round, `t` clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

float Magnitude(const Vector3& v);
Vector3 Normalized(const Vector3& v);  // zero stays zero
float Distance(const Vector3& a, const Vector3& b);
float Angle(const Vector3& from, const Vector3& to);  // degrees, 0..180

// Keeps an angle in [0, 360).
float WrapAngle(float degrees);
float Lerp(float a, float b, float t);                      // t clamped to 0..1
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to 0..1
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);

}  // namespace engine
