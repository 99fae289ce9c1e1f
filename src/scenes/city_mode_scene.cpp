#include "scenes/city_play.h"
#include "scenes/city_streets.h"
#include "scenes/scene_builders.h"

namespace game::scenes {

void BuildCityMode(engine::World& world) {
  SceneKit kit(world);
  BuildCityPlay(kit, CityModeLayout(), [&] { return CityStreets(kit); });
}

}  // namespace game::scenes
