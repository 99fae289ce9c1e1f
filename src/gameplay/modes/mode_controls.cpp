/*
 * Applies the saved control scheme and releases held driving buttons.
 */
#include "gameplay/modes/mode_controls.h"

#include "platform/vehicle/settings.h"
#include "state/save_data.h"

namespace game {

void ApplyStoredControls() {
  const int control = SaveData::Control;
  // Checked before the cast, so a stray stored number never becomes an undefined scheme.
  if (control >= 0 && control <= 2)
    vehicle::Settings::set_controlScheme(static_cast<vehicle::ControlScheme>(control));
}

void LetGoOf(std::initializer_list<engine::Ref<Mardel_UIController>> buttons) {
  for (const auto& button : buttons)
    if (button) button->isPressing = false;
}

}  // namespace game
