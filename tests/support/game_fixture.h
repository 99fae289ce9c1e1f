#pragma once

#include <string>

#include "engine/prefs.h"
#include "platform/ads/mediation.h"
#include "scenes/scenes.h"
#include "support/world_fixture.h"

namespace testing_support {

// The whole game in memory, started from its first scene as the program starts it.
class GameTest : public WorldTest {
 protected:
  GameTest() { game::ConfigureGame(world, {}); }

  void StartGame() {
    world.LoadScene(game::SceneName::First);
    Frames(2);
  }
  // Steps frames until the scene is loaded (and its starts ran), at most `seconds` of game time.
  bool RunUntilScene(const std::string& name, double seconds = 30.0) {
    const double end = world.time().realtimeSinceStartup() + seconds;
    while (world.time().realtimeSinceStartup() < end) {
      if (world.activeSceneName() == name && !world.sceneLoadPending()) {
        Frames(1);
        return true;
      }
      Frames(1);
    }
    return false;
  }
  engine::Prefs& prefs() { return engine::Prefs::Of(world); }
  int AdCalls(const std::string& call) { return ads::Mediation::Of(world).calls().Count(call); }
};

}  // namespace testing_support
