#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace game {

// One day's reward of the daily rewards: so many of `unit`, with its picture.
struct Reward {
  std::string unit;
  int reward = 0;
  engine::Sprite sprite;
};

}  // namespace game
