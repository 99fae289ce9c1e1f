#pragma once

#include "engine/world.h"

namespace game::scenes {

// The ball the driver throws for his dog: a small sphere whose mass and drag bring it to rest a
// few metres from where it lands. It carries no tag, so no zone or pick-up takes it for the
// truck or the driver.
engine::Prefab DogBall();

}  // namespace game::scenes
