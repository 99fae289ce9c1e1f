/*
 * Enters the names of the eight layers declared in the header into one world's layer table; the
 * table belongs to that world, so another world needs its own call.
 */
#include "scenes/game_layers.h"

#include "engine/world.h"

namespace game::scenes {

void NameGameLayers(engine::World& world) {
  engine::Layers& layers = world.layers();
  layers.SetName(kGroundLayer, "Ground");
  layers.SetName(kRoadLayer, "Road");
  layers.SetName(kTreesLayer, "Trees");
  layers.SetName(kStreetLightsLayer, "StreetLights");
  layers.SetName(kPropsLayer, "Props");
  layers.SetName(kRoadsLayer, "Roads");
  layers.SetName(kSmallBuildingsLayer, "SmallBuildings");
  layers.SetName(kSkyScrapersLayer, "SkyScrapers");
}

}  // namespace game::scenes
