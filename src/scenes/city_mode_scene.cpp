#include "scenes/city_aids.h"
#include "scenes/city_dogs.h"
#include "scenes/city_jobs.h"
#include "scenes/city_play.h"
#include "scenes/city_streets.h"
#include "scenes/city_zones.h"
#include "scenes/scene_builders.h"

namespace game::scenes {

void BuildCityMode(engine::World& world) {
  SceneKit kit(world);
  const CityLayout layout = CityModeLayout();
  const CityPlay play = BuildCityPlay(kit, layout, [&] { return CityStreets(kit); });
  const PhoneMissionRig jobs =
      CityJobs(kit, play, layout);  // before the zones, which hand the phone to the speed gates
  CityAids(kit, play, jobs, layout);
  CityDogs(kit, play);
  BuildCityZones(kit, play.city);
}

}  // namespace game::scenes
