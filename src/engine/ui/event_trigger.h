#pragma once

#include "engine/component.h"
#include "engine/ui/event.h"

namespace engine {

// Runs bound handlers when a finger goes down on its object and when it lifts, as scene data
// binds them: for controls that answer to being held rather than clicked (a brake pedal).
class EventTrigger : public Component {
 public:
  Event<> onPointerDown;
  Event<> onPointerUp;

  void OnPointerDown(const PointerEventData& /*event*/) override {
    onPointerDown.Invoke(*this, "onPointerDown");
  }
  void OnPointerUp(const PointerEventData& /*event*/) override {
    onPointerUp.Invoke(*this, "onPointerUp");
  }
};

}  // namespace engine
