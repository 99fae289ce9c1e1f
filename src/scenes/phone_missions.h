#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/world.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/missions/timer.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// The phone jobs' part of a play scene: the controller with the ten records of the missions
// table, the ringing phone, the briefing with its typewriter, the job's HUD and the result
// panels, on a canvas of their own. The scene adds each job's pick-ups and markers and the
// city's countdown.
struct PhoneMissionRig {
  engine::Ref<PhoneMission> phone;
  engine::Ref<Timer> timer;
};
PhoneMissionRig PhoneMissions(SceneKit& kit, std::vector<int> missionNumbers);

// The jobs a scene offers: the list of the settings key `setting` (comma-separated record
// numbers) when it holds at least one that names a job, else `sceneList`. An entry that names no
// job is left out and said.
std::vector<int> MissionNumbers(engine::World& world, const std::string& setting,
                                std::span<const int> sceneList);

}  // namespace game::scenes
