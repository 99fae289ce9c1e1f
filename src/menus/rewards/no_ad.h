#pragma once

#include "engine/component.h"
#include "engine/routine.h"

namespace game {

// A short notice ("no video right now") that hides itself 2 s of real time after it is shown,
// also while the game is frozen behind a panel.
class NoAD : public engine::Component {
 public:
  static constexpr double kShownSeconds = 2.0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine HideLater();
};

}  // namespace game
