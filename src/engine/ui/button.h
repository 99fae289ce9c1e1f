#pragma once

#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A button: a tap (a press and release on it) runs its click listeners, unless it is not
// interactable, disabled or hidden.
class Button : public Selectable {
 public:
  Event<> onClick;

  // The tap itself; false when the button did not respond.
  bool Click();

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

}  // namespace engine
