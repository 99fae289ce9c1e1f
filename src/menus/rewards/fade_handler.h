#pragma once

#include "engine/component.h"

namespace game {

// Hides its object when the fade animation on it reaches its end event "DeactiverFading".
class FadeHandler : public engine::Component {
 public:
  FadeHandler();

  void DeactiverFading();
};

}  // namespace game
