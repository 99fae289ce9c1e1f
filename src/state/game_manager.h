#pragma once

#include "engine/static.h"

namespace game {

// Process-wide flags that live in memory only and are never stored.
class GameManager {
 public:
  GameManager() = delete;

  // True: the next loading screen shows no interstitial. Set by a screen change just before it
  // loads the loading scene; read and cleared there. False again in every new world.
  static inline engine::Static<bool> _IsBack{false};
};

}  // namespace game
