/*
 * A press arms the button if it is interactable; the release disarms it before Click checks that
 * again.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke(*this, "onClick");
  return true;
}

void Button::OnPointerDown(const PointerEventData& /*event*/) {
  pressed_ = IsInteractable();
}

void Button::OnPointerUp(const PointerEventData& /*event*/) {
  if (!pressed_) return;
  pressed_ = false;
  Click();
}

}  // namespace engine
