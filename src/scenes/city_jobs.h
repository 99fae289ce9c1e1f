#pragma once

#include "scenes/city_play.h"
#include "scenes/phone_missions.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// The phone jobs of the city and the open world: the phone with its panels, wired to the city
// controller; the pick-ups and markers of every job the phone may offer, on the road ahead of
// the start; the mega ramp with its stunt points and the two job placements; and, in the city
// only, the 3-2-1-go countdown. The jobs offered are the scene's list or, when it names any, the
// settings key's ("city_mission_numbers", "open_world_mission_numbers").
PhoneMissionRig CityJobs(SceneKit& kit, const CityPlay& play, const CityLayout& layout);

}  // namespace game::scenes
