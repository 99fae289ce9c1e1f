#include "scenes/city_dogs.h"
#include "scenes/city_play.h"
#include "scenes/city_streets.h"
#include "scenes/city_zones.h"
#include "scenes/scene_builders.h"

namespace game::scenes {

void BuildCityMode(engine::World& world) {
  SceneKit kit(world);
  const CityPlay play = BuildCityPlay(kit, CityModeLayout(), [&] { return CityStreets(kit); });
  CityDogs(kit, play);
  BuildCityZones(kit, play.city);
}

}  // namespace game::scenes
