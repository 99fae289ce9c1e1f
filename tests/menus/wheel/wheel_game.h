#pragma once

#include "menus/wheel/fortune_wheel.h"
#include "menus/wheel/fortune_wheel_config.h"
#include "support/menu_game.h"

namespace testing_support {

// The main menu with the wheel of fortune open.
class WheelGame : public MenuGame {
 protected:
  game::Brisvane::FortuneWheel& wheel() { return *game::Brisvane::FortuneWheel::Instance(); }
  game::Brisvane::FortuneWheelConfig& config() {
    return *game::Brisvane::FortuneWheelConfig::Instance();
  }
  int Spins() { return prefs().GetInt("SpinAvail"); }
  // A spin from the click to its reward panel; false when the panel did not open in time.
  bool SpinToThePrize() {
    for (int frame = 0; frame < 60 * 10; ++frame) {
      if (Shown("RewPanel")) return true;
      Frames(1);
    }
    return false;
  }
};

}  // namespace testing_support
