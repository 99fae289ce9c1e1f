/*
 * Answers Bullet's wheel rays with the engine's own raycast, converting vectors both ways and
 * keeping a record of each hit.
 */
#include "platform/vehicle/wheel_raycaster.h"

#include "engine/physics/bullet_math.h"

namespace vehicle {

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to,
                              btVehicleRaycasterResult& result) {
  const engine::Vector3 a = engine::bt::FromBt(from);
  const engine::Vector3 b = engine::bt::FromBt(to);
  const float length = engine::Distance(a, b);
  engine::RaycastHit hit;
  // The length check also protects the division below from a zero-length ray.
  const bool found = length > 0.0f && physics_.Raycast(a, b - a, &hit, length, layerMask,
                                                       engine::QueryTriggers::Ignore, &chassis_);
  // A miss is recorded as an empty hit, so that the index still matches the wheel.
  hits_.push_back(found ? WheelHit{hit.point, hit.normal, hit.collider} : WheelHit{});
  if (!found) return nullptr;
  result.m_hitPointInWorld = engine::bt::ToBt(hit.point);
  result.m_hitNormalInWorld = engine::bt::ToBt(hit.normal);
  result.m_distFraction = hit.distance / length;
  // The vehicle only asks whether something was hit; it treats every ground as fixed.
  return this;
}

}  // namespace vehicle
