#pragma once

#include "scenes/city_play.h"
#include "scenes/phone_missions.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// The fuel gauge with its refill panel, the fuel cans along the streets and the gift boxes
// that follow a successful job, wired to the city controller and the phone.
void CityAids(SceneKit& kit, const CityPlay& play, const PhoneMissionRig& jobs,
              const CityLayout& layout);

}  // namespace game::scenes
