#pragma once

#include "gameplay/missions/truck_offer_manager.h"
#include "gameplay/modes/city_controller.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// What the city adds to its streets: the speed gates (in "SpeedChecks", which the phone jobs hide
// while a job runs), a jump pad on the start avenue, signs that turn to the truck, footballs and
// cones, road arrows and spinning signs, a stray dog in a park, and the truck offers with their
// five panels. The offers count while the city controller's phone jobs let them, so this comes
// after the phone jobs are placed.
struct CityZones {
  engine::Ref<engine::GameObject> speedChecks;
  engine::Ref<TruckOfferManager> offers;
};
CityZones BuildCityZones(SceneKit& kit, const engine::Ref<CityController>& city);

}  // namespace game::scenes
