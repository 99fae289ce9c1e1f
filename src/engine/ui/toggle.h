#pragma once

#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// An on/off switch; a tap flips it.
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return is_on_; }
  // Tells the listeners when the state really changes.
  void set_isOn(bool on);
  void SetIsOnWithoutNotify(bool on) { is_on_ = on; }

  // The player's tap; false when the toggle did not respond.
  bool Click();

 private:
  bool is_on_ = true;
};

}  // namespace engine
