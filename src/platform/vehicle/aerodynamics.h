#pragma once

#include "engine/component_cache.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

namespace vehicle {

class CarController;

// The car's aerodynamics, run at each physics step: down force, air resistance, rolling
// resistance of the wheels, a centre of mass that can follow a marker, and setting a car upright
// that lies on its side or roof. Games extend it through OnAerodynamicsStep, which runs after the
// forces and before the upright check. Speeds are the car controller's, in km/h.
class AeroDynamics : public engine::Component {
 public:
  engine::Ref<engine::GameObject> com;  // centre-of-mass marker
  float downForce = 10.0f;
  float airResistance = 10.0f;
  float wheelResistance = 10.0f;
  bool dynamicCOM = false;  // move the centre of mass to `com` at every step
  bool autoReset = true;
  float autoResetTime = 3.0f;   // seconds upside down before the reset
  float autoResetTimer = 0.0f;  // time spent upside down so far

  void FixedUpdate() override;

 protected:
  virtual void OnAerodynamicsStep() {}

  engine::Ref<CarController> carController() const;
  engine::Ref<engine::Rigidbody> rigid() const;
  // The air resistance of this step once more (its local force).
  void ApplyAirResistance();

 private:
  void UpsideDownReset(CarController& car, engine::Rigidbody& rb);
  engine::Vector3 air_force_{0.0f};
  // Looked up at every step, and again only when the car's parts change.
  mutable engine::ComponentCache<CarController> car_;
  mutable engine::ComponentCache<engine::Rigidbody> body_;
};

}  // namespace vehicle
