/*
 * Builds and takes apart rotations over glm, with the small scalar and vector steps they need.
 * Callers pass and receive degrees; radians stay inside the functions. Normalized turns a
 * near-zero vector into zero instead of dividing by its length, and LookRotation and
 * FromToRotation test for that and fall back to the identity.
 */
#include "engine/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quaternion Euler(const Vector3& d) {
  const Vector3 r = glm::radians(d);
  const Quaternion qx = glm::angleAxis(r.x, kRight);
  const Quaternion qy = glm::angleAxis(r.y, kUp);
  const Quaternion qz = glm::angleAxis(r.z, kForward);
  return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&](int row, int col) { return m[col][row]; };  // glm is column-major
  // For qy * qx * qz this element is -sin x. Rounding can push it just past 1, where asin would
  // give NaN.
  const float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // With x at 90 or -90 the y and z turns share one axis, so only their combination can be read;
    // y takes all of it.
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0.0f;
  }
  return {WrapAngle(glm::degrees(x)), WrapAngle(glm::degrees(y)), WrapAngle(glm::degrees(z))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Normalized(forward);
  if (Magnitude(f) < 1e-6f) return IdentityRotation();
  Vector3 r = glm::cross(up, f);
  // With `up` parallel to f there is no right axis; looking straight up, this gives (-1, 0, 0).
  if (Magnitude(r) < 1e-6f) r = glm::cross(kForward, f);
  r = Normalized(r);
  const Vector3 u = glm::cross(f, r);
  glm::mat3 m;
  m[0] = r;
  m[1] = u;
  m[2] = f;
  return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = Normalized(from);
  const Vector3 b = Normalized(to);
  if (Magnitude(a) < 0.5f || Magnitude(b) < 0.5f) return IdentityRotation();
  const float d = glm::dot(a, b);
  // Near -1 both 1 + d and the cross product vanish, leaving nothing to normalise.
  if (d < -0.999999f) {
    // Any axis at right angles to `from` will do.
    Vector3 axis = glm::cross(kForward, a);
    if (Magnitude(axis) < 1e-3f) axis = glm::cross(kRight, a);
    return glm::angleAxis(glm::pi<float>(), Normalized(axis));
  }
  // Half-way quaternion: (1 + cos, sin x axis) normalised halves the angle without a sine.
  const Vector3 c = glm::cross(a, b);
  return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));
}

float Magnitude(const Vector3& v) {
  return std::sqrt(glm::dot(v, v));
}

Vector3 Normalized(const Vector3& v) {
  const float m = Magnitude(v);
  return m > 1e-8f ? v / m : Vector3(0.0f);
}

float Distance(const Vector3& a, const Vector3& b) {
  return Magnitude(a - b);
}

float Angle(const Vector3& from, const Vector3& to) {
  const float d = Magnitude(from) * Magnitude(to);
  if (d < 1e-12f) return 0.0f;
  return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / d, -1.0f, 1.0f)));
}

float WrapAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  // -30 becomes 330. A tiny negative such as -1e-9 rounds to exactly 360 here, which the next test
  // turns into 0.
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  const Vector3 d = target - current;
  const float m = Magnitude(d);
  // Landing on the target exactly prevents overshoot; the second test avoids dividing by zero when
  // maxDelta is negative.
  if (m <= maxDelta || m < 1e-8f) return target;
  return current + d / m * maxDelta;
}

}  // namespace engine
