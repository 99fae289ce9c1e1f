#pragma once

#include "engine/engine.h"
#include "platform/vehicle/driver_inputs.h"

namespace vehicle {

// The player's hands on a car: while enabled it reads the scene's mobile inputs every frame, and
// the car controller on the same object takes its values at each physics step. Switched off it
// lets go of every pedal; values written into it afterwards (a locked steering) stay.
class CarInputs : public engine::Component, public DriverInputs {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace vehicle
