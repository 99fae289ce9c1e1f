#pragma once

#include <initializer_list>

#include "engine/ref.h"
#include "gameplay/vehicle/mardel_ui_controller.h"

namespace game {

// What the career and the city controllers both do with the driving controls.

// The stored control choice (SaveData::Control: 0 touch buttons, 1 tilt, 2 steering wheel)
// given to the vehicle's mobile inputs; any other value leaves them as they are.
void ApplyStoredControls();

// Lets go of driving buttons the player may still be holding as a panel takes over; buttons the
// scene left out are skipped.
void LetGoOf(std::initializer_list<engine::Ref<Mardel_UIController>> buttons);

}  // namespace game
