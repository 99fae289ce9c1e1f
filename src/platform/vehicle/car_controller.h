#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component_cache.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "platform/vehicle/driver_inputs.h"
#include "platform/vehicle/wheel_collider.h"

namespace vehicle {

class CarNos;
class CarInputs;
struct RaycastVehicle;

// Drives a car on Bullet's ray-cast vehicle: a rigid body on four wheel colliders, rear-wheel
// drive, front-wheel steering, brakes on all four and a handbrake on the rear. Pedals run 0..1,
// steering -1 (left) .. 1 (right). The brake pedal brakes while the car rolls forward and, once
// it stands, drives it backward; the throttle then brakes until it stands and drives forward.
// With a CarInputs on the same object, the inputs are taken from it at every physics step.
class CarController : public engine::Component, public DriverInputs {
 public:
  engine::Ref<WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
      RearRightWheelCollider;

  // Pull of the driven wheels together at full throttle from rest; it fades to nothing at
  // maxSpeed (km/h) as the square of the speed.
  float maxEngineForce = 32000.0f;
  float maxSpeed = 130.0f;
  float maxReverseSpeed = 30.0f;
  float maxBrakeForce = 60000.0f;     // all wheels together
  float handbrakeForce = 40000.0f;    // the rear wheels together
  float rollingResistance = 1500.0f;  // slows a car coasting with the engine on
  float maxSteerAngle = 35.0f;        // degrees, standing
  float highSpeedSteerAngle = 12.0f;  // degrees, at maxSpeed
  float idleRPM = 700.0f;
  float maxRPM = 2800.0f;
  uint32_t wheelLayerMask = engine::kDefaultRaycastLayers;

  // Read-outs of the last physics step. `speed` is km/h along the car's forward axis, negative
  // when it rolls backward; writing it changes nothing beyond the next step.
  float speed = 0.0f;
  float absoluteSpeed = 0.0f;
  int direction = 1;  // the gear: +1 forward, -1 reverse
  float engineRPM = 0.0f;
  bool isGrounded = false;  // at least one wheel on the ground
  bool engineRunning = true;

  CarController();
  ~CarController() override;

  void KillEngine();
  void StartEngine();

  engine::Ref<engine::Rigidbody> Rigid() const;
  std::vector<engine::Ref<WheelCollider>> Wheels() const;

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  bool Prepare(engine::Rigidbody& rb);
  void TakeInputs();
  void Drive(float dt);
  void ReadBack(float dt);
  // The wheels are the ones the Bullet vehicle was built with.
  bool BuiltWithWheels() const;

  std::unique_ptr<RaycastVehicle> vehicle_;
  // Looked up at every step, so kept between steps.
  mutable engine::ComponentCache<engine::Rigidbody> rigid_;
  engine::ComponentCache<CarInputs> inputs_;
  engine::ComponentCache<CarNos> nos_;
};

}  // namespace vehicle
