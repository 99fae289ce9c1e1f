#pragma once

#include <string>

#include "app/command.h"
#include "app/game_access.h"
#include "engine/prefs.h"

namespace engine {
class World;
}

namespace app {

// A condition of `until` and `expect` as it stands now. When it does not hold, `seen` says what
// is there instead (the scene that is up, the text shown, the stored value or that the key is
// missing, hidden versus missing), so a failed check tells the player what to change.
struct Observation {
  bool holds = false;
  std::string seen;
  // The condition cannot be checked as written (a name several shown objects carry, an object
  // that shows no text): waiting would not help.
  std::string error;
};

Observation Observe(engine::World& world, GameAccess& game, const Condition& condition);

// A stored value as `prefs` prints it and `pref` compares it.
std::string PrefText(const engine::PrefValue& value);

}  // namespace app
