#pragma once

#include "engine/component.h"

namespace vehicle {

// An on-screen driving button as the mobile inputs read it. The buttons themselves belong to the
// game, which derives them from this.
class InputButton : public engine::Component {
 public:
  // The button's smoothed press, 0..1.
  virtual float ReadInput() const = 0;
};

}  // namespace vehicle
