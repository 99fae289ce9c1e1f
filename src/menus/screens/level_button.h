#pragma once

#include "engine/component.h"

namespace game {

// One button of the level strip. The strip's screen rebuilds the lock at every visit from the
// player's progress; a locked button does not react to selection.
class LevelButton : public engine::Component {
 public:
  bool isLocked = false;
};

}  // namespace game
