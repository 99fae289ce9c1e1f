#pragma once

#include "engine/component.h"

namespace engine {

// A widget the player can use (button, toggle, slider, field). A widget that is not
// interactable, disabled or hidden does not respond.
class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  // Responds to the player now: interactable, enabled and shown.
  bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

 private:
  bool interactable_ = true;
};

}  // namespace engine
