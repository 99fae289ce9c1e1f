/*
 * Keeps the stored choice and the driving settings in step: each button goes through Choose, which
 * sets both and redraws the panel from the stored value. Enabling the panel only redraws it and
 * changes no setting.
 */
#include "menus/screens/controls.h"

#include "menus/screens/option_images.h"
#include "platform/vehicle/settings.h"
#include "state/save_data.h"

namespace game {

namespace {
// SaveData::Control: 0 arrow buttons, 1 tilt, 2 steering wheel.
constexpr int kArrows = 0;
constexpr int kTilt = 1;
constexpr int kSteeringWheel = 2;
}  // namespace

void Controls::OnEnable() {
  SetControlsUI();
}

void Controls::SetControlsUI() {
  const int c = SaveData::Control;
  // A stored value outside the three schemes shows the arrows selected.
  const int shown = c == kSteeringWheel ? 2 : (c == kTilt ? 1 : 0);
  // The order of the images must match `shown`: 2 marks SteeringImg.
  ShowChosenOption({ArrowImg, GyroImg, SteeringImg}, shown, SelectedSprite, UnSelectedSprite);
}

void Controls::ArrowSet() {
  Choose(vehicle::ControlScheme::TouchButtons, kArrows);
}

void Controls::GyroSet() {
  Choose(vehicle::ControlScheme::Tilt, kTilt);
}

void Controls::SteeringSet() {
  Choose(vehicle::ControlScheme::SteeringWheel, kSteeringWheel);
}

void Controls::Choose(vehicle::ControlScheme scheme, int control) {
  vehicle::Settings::set_controlScheme(scheme);
  // Stored before the redraw, because SetControlsUI reads the choice back from SaveData.
  SaveData::Control = control;
  SetControlsUI();
}

}  // namespace game
