/*
 * Turns the on-screen controls into one set of driver inputs per frame. The enabled component
 * publishes itself as the scene's instance, through which a car's inputs fetch the values. Each
 * update first shows the steering controls of the current scheme, then reads the pedals and
 * steering.
 */
#include "platform/vehicle/mobile_inputs.h"

#include <algorithm>

#include "engine/static.h"
#include "platform/vehicle/accelerometer.h"

namespace vehicle {

namespace {
engine::StaticRef<MobileInputs> g_instance;

// A missing or hidden button counts as released, so callers need no checks.
float Read(const engine::Ref<InputButton>& button) {
  return button && button->isActiveAndEnabled() ? std::clamp(button->ReadInput(), 0.0f, 1.0f)
                                                : 0.0f;
}

void Show(const engine::Ref<engine::Component>& control, bool on) {
  if (control && control->gameObject().activeSelf() != on) control->gameObject().SetActive(on);
}
}  // namespace

engine::Ref<MobileInputs> MobileInputs::instance() {
  return g_instance && g_instance->isActiveAndEnabled() ? g_instance : engine::Ref<MobileInputs>();
}

void MobileInputs::OnEnable() {
  g_instance = engine::Ref<MobileInputs>(this);
}

void MobileInputs::OnDisable() {
  // If another instance has taken over since, its registration must survive this one's switching
  // off.
  if (g_instance.get() == this) g_instance.reset();
  ReleaseAll();
}

void MobileInputs::ShowControlsOf(ControlScheme scheme) {
  // The first call must go through even when the scheme equals the initial value, since the
  // controls' visibility has not been set yet.
  if (shown_once_ && scheme == shown_) return;
  shown_once_ = true;
  shown_ = scheme;
  Show(leftButton, scheme == ControlScheme::TouchButtons);
  Show(rightButton, scheme == ControlScheme::TouchButtons);
  Show(steeringWheel, scheme == ControlScheme::SteeringWheel);
}

void MobileInputs::Update() {
  const ControlScheme scheme = Settings::controlScheme();
  ShowControlsOf(scheme);
  throttleInput = Read(gasButton);
  brakeInput = Read(brakeButton);
  handbrakeInput = Read(handbrakeButton);
  nosInput = Read(nosButton);
  switch (scheme) {
    case ControlScheme::TouchButtons:
      // Opposite presses cancel: right 0.8 and left 0.3 steer 0.5 to the right.
      steerInput = Read(rightButton) - Read(leftButton);
      break;
    case ControlScheme::Tilt:
      steerInput = std::clamp(Accelerometer::Read().x * tiltSensitivity, -1.0f, 1.0f);
      break;
    case ControlScheme::SteeringWheel:
      steerInput = steeringWheel && steeringWheel->isActiveAndEnabled()
                       ? std::clamp(steeringWheel->steerInput(), -1.0f, 1.0f)
                       : 0.0f;
      break;
  }
}

}  // namespace vehicle
