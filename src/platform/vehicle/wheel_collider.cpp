/*
 * Gives read access to the wheel state that the car controller, as a friend, stores here.
 */
#include "platform/vehicle/wheel_collider.h"

#include <cmath>

namespace vehicle {

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  // In the air the caller's hit is left untouched.
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const {
  position = pose_position_;
  rotation = pose_rotation_;
}

float WheelCollider::scaledRadius() const {
  // A mirrored, negative scale still gives a positive radius.
  return radius * std::abs(transform().lossyScale().y);
}

}  // namespace vehicle
