#include <string>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "gameplay/vehicle/on_trigger_nose.h"
#include "gameplay/vehicle/trauma_inducer.h"
#include "gameplay/world/coin.h"
#include "gameplay/world/pass_point.h"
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
const Vector3 kPointSize{10.0f, 6.0f, 3.0f};
const Vector3 kCoinSize{1.5f, 2.0f, 1.5f};

// Stunt points past the first ramps, where the trucks land, and coins on the run-ups and in the
// flight over the centre ramp.
constexpr float kStuntPointsZ = 110.0f;
constexpr float kColumns[] = {0.0f, 40.0f, -40.0f};
const Vector3 kCoins[] = {{0, 0, 25}, {0, 0, 32}, {40, 0, 30}, {-40, 0, 40}, {0, 7, 95}};

// A stunt point with its marker and reset point; its effect, which shakes the camera a second
// after the pass, stands beside it, since the point hides itself a second after the pass.
void StuntSpot(SceneKit& kit, int number, const Vector3& at) {
  const std::string n = std::to_string(number);
  auto effect = kit.Object("StuntEffect" + n);
  effect->transform().set_position(at);
  auto burst = effect->AddComponent<engine::ParticleSystem>();
  burst->loop = false;
  burst->playOnAwake = false;
  burst->burstCount = 50;
  effect->AddComponent<TraumaInducer>();
  effect->SetActive(false);
  auto point = TriggerBox(kit, "StuntPoint" + n, at, kPointSize)->AddComponent<StuntPoint>();
  point->Effect = effect;
  kit.Under(point, [&] {
    point->Obj = kit.Object("Obj");
    point->ResetPos = kit.Object("ResetPos");
  });
  point->Obj->transform().set_position(at + Vector3(0, 3, 0));
  point->ResetPos->transform().set_position(at);
}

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
    int point = 0;
    for (float x : kColumns) StuntSpot(kit, ++point, {x, 0, kStuntPointsZ});
    int coin = 0;
    for (const Vector3& at : kCoins)
      TriggerBox(kit, "Coin" + std::to_string(++coin), at, kCoinSize)->AddComponent<Coin>();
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
