#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace vehicle {

class CarController;

// What a wheel stands on.
struct WheelHit {
  engine::Vector3 point{0.0f};
  engine::Vector3 normal{0.0f};
  engine::Ref<engine::Collider> collider;
};

// One wheel of a car: its object marks where the suspension is mounted on the car, and the wheel
// hangs below it. The car controller drives it on each physics step. Scaling the wheel's object
// scales the wheel (the radius follows the object's height scale).
class WheelCollider : public engine::Component {
 public:
  float radius = 0.55f;
  float suspensionRestLength = 0.35f;  // mount to wheel centre, unloaded
  float suspensionTravel = 0.25f;      // how far the wheel may move either way from rest
  // Spring and dampers per unit of the car's mass: force = mass x (stiffness x compression -
  // damping x compression speed).
  float suspensionStiffness = 40.0f;
  float dampingCompression = 3.0f;
  float dampingRelaxation = 4.5f;
  float frictionSlip = 1.5f;   // grip: the largest friction per unit of the wheel's load
  float rollInfluence = 0.1f;  // 0: side forces act at the body's height and never roll it

  bool isGrounded() const { return grounded_; }
  // False in the air.
  bool GetGroundHit(WheelHit& hit) const;
  float rpm() const { return rpm_; }
  float steerAngle() const { return steer_angle_; }  // degrees, + to the right
  float motorForce() const { return motor_force_; }  // N
  float brakeForce() const { return brake_force_; }  // N
  // The wheel's centre and turned, spinning rotation, for a wheel model.
  void GetWorldPose(engine::Vector3& position, engine::Quaternion& rotation) const;
  float scaledRadius() const;

 private:
  friend class CarController;
  bool grounded_ = false;
  WheelHit hit_;
  float rpm_ = 0.0f;
  float steer_angle_ = 0.0f;
  float motor_force_ = 0.0f;
  float brake_force_ = 0.0f;
  engine::Vector3 pose_position_{0.0f};
  engine::Quaternion pose_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace vehicle
