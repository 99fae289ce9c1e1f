#include "scenes/game_layers.h"

#include "engine/world.h"

namespace game::scenes {

void NameGameLayers(engine::World& world) {
  world.layers().SetName(kGroundLayer, "Ground");
  world.layers().SetName(kRoadLayer, "Road");
}

}  // namespace game::scenes
