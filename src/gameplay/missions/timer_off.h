#pragma once

#include "engine/engine.h"

namespace game {

class PhoneMission;

// Put on a panel that holds play: while it is up the phone's offer clock stands still, and
// closing it sets the clock going again (also during a job, when the phone cannot ring anyway).
class TimerOff : public engine::Component {
 public:
  engine::Ref<PhoneMission> phoneMission;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
