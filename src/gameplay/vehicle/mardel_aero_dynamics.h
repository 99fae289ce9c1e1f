#pragma once

#include <vector>

#include "engine/engine.h"
#include "platform/vehicle/aerodynamics.h"
#include "platform/vehicle/wheel_collider.h"

namespace game {

class VehicleController;

// The truck's aerodynamics with a stunt block. On a stunt truck it decides each physics step
// whether the truck is airborne (one wheel on the ground is enough to count as grounded); in the
// air it probes for ground and keeps the truck aligned with it, and once a flight lands it gives
// the ground drag back and shakes the camera once.
class Mardel_AeroDynamics : public vehicle::AeroDynamics {
 public:
  static constexpr float kLandingStress = 0.3f;

  bool isStuntMode = false;
  engine::Ref<VehicleController> playerStats;  // the truck's add-on
  bool CameraShake = false;                    // a flight has armed the landing shake
  std::vector<engine::Ref<vehicle::WheelCollider>> Wheels;
  bool isGrounded = false;
  bool Inair = false;
  bool GroundHit = false;

 protected:
  void OnAerodynamicsStep() override;

 private:
  void Grounded();
  void Airborne();
};

}  // namespace game
