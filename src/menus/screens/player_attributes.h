#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"

namespace game {

// One truck of the showroom, as scene data fills it in.
struct PlayerAttributes {
  // The truck's stable id; the key "UnlockedPlayer" + id records that it is owned.
  int playerID = 0;
  // The truck's model in the showroom; active only while this truck is the one shown.
  engine::Ref<engine::GameObject> PlayerObject;
  // 0 to 100 each; Health fills the bar named Handling.
  int Speed = 0;
  int Health = 0;
  int Acceleration = 0;
  int Nitro = 0;
  // Rebuilt from the store at every refresh, for every truck but the first.
  bool Locked = true;
  bool UnlockThroughWatchVideo = false;
  bool UnlockThroughCoins = false;
  int CoinsPrice = 0;
  std::string playerStats;
};

}  // namespace game
