#pragma once

#include <string>

#include "engine/world.h"
#include "platform/vehicle/car_rig.h"

namespace game::scenes {

// The template of a drivable truck in the level scenes: a rigged truck with NOS and the game's
// add-ons (stunt aerodynamics, air time and ground alignment, stats, damage, chase framing and
// its engine sound). The truck and all its parts carry the tag "Player". Its first collider, the
// cab, is on the root, beside the car controller: a zone is handed the lowest-numbered collider
// of a body that touches it, and the zones look at that collider's own object.
engine::Prefab LevelTruck(const std::string& name, const vehicle::CarRig& rig = {});

}  // namespace game::scenes
