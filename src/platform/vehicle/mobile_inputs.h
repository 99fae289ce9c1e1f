#pragma once

#include "engine/engine.h"
#include "platform/vehicle/driver_inputs.h"
#include "platform/vehicle/input_button.h"
#include "platform/vehicle/settings.h"
#include "platform/vehicle/steering_wheel.h"

namespace vehicle {

// The on-screen driving controls of the scene. Every frame it turns the six buttons, the tilt or
// the steering wheel into pedal and steering values, as the settings' control scheme says, and
// shows only the steering controls that scheme uses.
class MobileInputs : public engine::Component, public DriverInputs {
 public:
  // The scene's controls, missing while there are none.
  static engine::Ref<MobileInputs> instance();

  engine::Ref<InputButton> gasButton, brakeButton, leftButton, rightButton, handbrakeButton,
      nosButton;
  engine::Ref<SteeringWheel> steeringWheel;
  // Shown by the game while a NOS boost runs.
  engine::Ref<engine::GameObject> windEffect;
  float tiltSensitivity = 2.0f;  // full lock at half a g of sideways tilt

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowControlsOf(ControlScheme scheme);
  bool shown_once_ = false;
  ControlScheme shown_ = ControlScheme::TouchButtons;
};

}  // namespace vehicle
