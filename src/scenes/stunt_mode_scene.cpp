#include <string>

#include "engine/physics/collider.h"
#include "gameplay/vehicle/on_trigger_nose.h"
#include "scenes/level_scene.h"
#include "scenes/level_zones.h"
#include "scenes/scene_builders.h"
#include "scenes/tables/career_levels.h"

namespace game::scenes {

namespace {

using engine::Vector3;

// Three rows of ramps ahead of the three columns of spawn points, and nose zones that hold the
// NOS button down on the run-up of the left column.
struct RampSpot {
  const char* name;
  float x, z, degrees, length;
};
constexpr RampSpot kRamps[] = {
    {"RampCentre", 0, 60, 15, 24}, {"RampRight", 40, 60, 12, 20},   {"RampLeft", -40, 60, 18, 24},
    {"LongRamp", 0, 170, 20, 30},  {"RampRight2", 40, 150, 15, 24}, {"RampLeft2", -40, 170, 15, 24},
};
const Vector3 kNoseZoneSize{10.0f, 4.0f, 20.0f};

}  // namespace

void BuildStuntMode(engine::World& world) {
  SceneKit kit(world);
  LevelScene s = BuildLevelScene(kit, /*camShake=*/true);
  Ground(kit, {0.0f, 0.0f, 50.0f}, {300.0f, 1.0f, 600.0f});
  kit.Object("StuntPark", [&] {
    for (const RampSpot& r : kRamps) Ramp(kit, r.name, {r.x, 0, r.z}, r.degrees, r.length, 10.0f);
    int zone = 0;
    for (float z : {20.0f, 130.0f}) {
      auto nose = TriggerBox(kit, "NoseZone" + std::to_string(++zone), {-40, 0, z}, kNoseZoneSize);
      nose->AddComponent<OnTriggerNose>()->mardel_UIController = s.controls.NosController;
    }
  });
  StuntParkZones(kit);
  kit.Object("LevelSpawnPoints", [&] {
    for (int level = 0; level < tables::kLevelCount; ++level) {
      const tables::StuntLevelRow& row = tables::kStuntLevels[static_cast<size_t>(level)];
      auto point = kit.Object("SpawnPoint" + std::to_string(level));
      point->transform().set_position({row.x, 0, row.z});
      point->transform().set_rotation(engine::Euler(0, row.heading, 0));
      s.career->LevelSpawnPoints.push_back(point);
      // Stunt levels complete nothing, so they pay no reward.
      s.career->LevelsReward.push_back(0);
      s.career->LevelObjective.push_back(row.goal);
      s.career->ObjectiveTexts.emplace_back(row.sentence);
    }
  });
}

}  // namespace game::scenes
