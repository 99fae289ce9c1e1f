/*
 * Holds a switch's state and reports changes.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::set_isOn(bool on) {
  if (on == is_on_) return;
  // Stored first, so listeners that read isOn see the new state.
  is_on_ = on;
  onValueChanged.Invoke(*this, "onValueChanged", on);
}

bool Toggle::Click() {
  if (!IsInteractable()) return false;
  set_isOn(!is_on_);
  return true;
}

}  // namespace engine
