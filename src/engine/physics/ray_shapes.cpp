/*
 * Meets a ray with a box, sphere or capsule by solving for the distance directly. RayShape carries
 * the ray into the shape's own frame, picks a solver by Bullet's shape type and turns the local
 * normal back to world axes. The pose only turns and shifts, so a distance found in the shape's
 * frame holds in the world as well. RayShape writes its outputs only for a hit within maxDistance.
 */
#include "engine/physics/ray_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_math.h"

namespace engine::bt {

namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();

// Cuts the ray by three pairs of faces: it is inside from the last entry to the first exit. With
// half 1, o (-3, 0, 0) and d (1, 0, 0), x gives 2 to 4, so t is 2 and n is -x.
bool RayBox(const Vector3& half, const Vector3& o, const Vector3& d, float& t, Vector3& n) {
  float enter = -kNone, leave = kNone;
  Vector3 enter_normal(0.0f);
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, so it misses or this axis sets no limit.
    // This also avoids dividing by zero.
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < -half[i] || o[i] > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i];
    float t2 = (half[i] - o[i]) / d[i];
    float side = -1.0f;
    if (t1 > t2) {
      std::swap(t1, t2);
      side = 1.0f;
    }
    if (t1 > enter) {
      enter = t1;
      enter_normal = Vector3(0.0f);
      enter_normal[i] = side;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  if (enter < 0.0f) return false;  // behind, or starting inside
  t = enter;
  n = enter_normal;
  return true;
}

// Needs a unit d, which makes the leading coefficient of the quadratic 1. With r 1, m (-3, 0, 0)
// and d (1, 0, 0): c = 8, b = -3, disc = 1 and t = 2.
bool RaySphere(const Vector3& centre, float r, const Vector3& o, const Vector3& d, float& t) {
  const Vector3 m = o - centre;
  const float c = glm::dot(m, m) - r * r;
  if (c < 0.0f) return false;  // inside
  const float b = glm::dot(m, d);
  const float disc = b * b - c;
  if (b > 0.0f || disc < 0.0f) return false;
  t = -b - std::sqrt(disc);
  return t >= 0.0f;
}

bool RayCapsule(float r, float half, int axis, const Vector3& o, const Vector3& d, float& t,
                Vector3& n) {
  Vector3 a(0.0f);
  a[axis] = 1.0f;
  // Inside: nearer the core segment than the radius.
  const float along = std::clamp(o[axis], -half, half);
  if (Distance(o, a * along) < r) return false;
  float best = kNone;
  Vector3 best_n(0.0f);
  // Without its part along the axis the ray meets a plain circle. dp is shorter than d on a tilted
  // ray, so qa stays in the formula.
  const Vector3 op = o - a * o[axis];
  const Vector3 dp = d - a * d[axis];
  const float qa = glm::dot(dp, dp);
  if (qa > 1e-12f) {
    const float qb = glm::dot(op, dp);
    const float qc = glm::dot(op, op) - r * r;
    const float disc = qb * qb - qa * qc;
    if (disc >= 0.0f) {
      const float tc = (-qb - std::sqrt(disc)) / qa;
      const Vector3 p = o + d * tc;
      if (tc >= 0.0f && p[axis] >= -half && p[axis] <= half) {
        best = tc;
        best_n = Normalized(p - a * p[axis]);
      }
    }
  }
  // The end spheres also cover hits past the core's ends. Their inner halves lie within the
  // capsule, so the nearest hit is on its surface.
  for (const float end : {-half, half}) {
    float ts;
    if (RaySphere(a * end, r, o, d, ts) && ts < best) {
      best = ts;
      best_n = Normalized(o + d * ts - a * end);
    }
  }
  if (best == kNone) return false;
  t = best;
  n = best_n;
  return true;
}

}  // namespace

bool RayShape(const btCollisionShape& shape, const btTransform& pose, const Vector3& origin,
              const Vector3& direction, float maxDistance, float& distance, Vector3& normal) {
  const btTransform inv = pose.inverse();
  const Vector3 o = FromBt(inv * ToBt(origin));
  const Vector3 d = FromBt(inv.getBasis() * ToBt(direction));
  float t = 0.0f;
  Vector3 n(0.0f);
  bool hit = false;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      hit = RayBox(FromBt(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()), o, d,
                   t, n);
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      hit = RaySphere(Vector3(0.0f), static_cast<const btSphereShape&>(shape).getRadius(), o, d, t);
      n = Normalized(o + d * t);
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& c = static_cast<const btCapsuleShape&>(shape);
      hit = RayCapsule(c.getRadius(), c.getHalfHeight(), c.getUpAxis(), o, d, t, n);
      break;
    }
    default:
      return false;
  }
  if (!hit || t > maxDistance) return false;
  distance = t;
  normal = FromBt(pose.getBasis() * ToBt(n));
  return true;
}

}  // namespace engine::bt
