/*
 * Builds the career scene: shared level parts, a ground, and one straight lane per row of the
 * level table, each running along z at its own x. The spawn points and per-level settings go to
 * the career controller first, then the lanes, with the same level index used in each list. Lane
 * builds a level's walls, objectives, coins, optional ramp and finish gate under one root, which
 * is switched off once complete. The spawn points have a separate parent, so hiding the lanes does
 * not hide them.
 */
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "gameplay/world/coin.h"
#include "gameplay/world/dustbin.h"
#include "gameplay/world/finish_trigger.h"
#include "gameplay/world/trash_bag_pick.h"
#include "platform/navigation/hud_navigation.h"
#include "scenes/level_scene.h"
#include "scenes/level_zones.h"
#include "scenes/scene_builders.h"
#include "scenes/tables/career_levels.h"

namespace game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using tables::CareerLevelRow;

constexpr float kWallHeight = 2.5f;
constexpr float kWallThickness = 1.0f;
constexpr float kLaneStart = -15.0f;         // behind the spawn point
constexpr float kLaneEndBeyondGate = 40.0f;  // room to stop past the finish gate
const Vector3 kObjectiveSize{2.5f, 3.0f, 2.5f};
const Vector3 kCoinSize{1.5f, 2.0f, 1.5f};
const Vector3 kSiteSize{10.0f, 4.0f, 8.0f};
// As wide as the lane between its walls, so a truck cannot pass beside the gate.
const Vector3 kGateSize{2 * tables::kLaneHalfWidth, 5.0f, 3.0f};

// The burst a trash bag leaves where it stood: one shot, a second long.
engine::Prefab HitParticle() {
  return {"HitParticle", [](GameObject& root) {
            auto burst = root.AddComponent<engine::ParticleSystem>();
            burst->loop = false;
            burst->duration = 1.0f;
            burst->burstCount = 30;
          }};
}

// Levels count from 0 and their kinds repeat every three: 0 has trash bags, 1 has dustbins, and 2
// has dustbins followed by a waste site; 3, 4 and 5 go the same way.
bool IsSiteLevel(int level) {
  return level % 3 == 2;
}

// Callers give the centre at road height. The wall is raised by half its height, 1.25, so its base
// rests on the road instead of half of it sinking below.
void Wall(SceneKit& kit, const std::string& name, const Vector3& centre, const Vector3& size) {
  auto wall = kit.Object(name);
  wall->transform().set_position(centre + Vector3(0.0f, kWallHeight / 2, 0.0f));
  wall->AddComponent<engine::BoxCollider>()->set_size(size);
}

// A pick-up's trigger on the centre line with a HUD marker on it.
Ref<GameObject> Objective(SceneKit& kit, const std::string& name, const Vector3& at) {
  auto objective = TriggerBox(kit, name, at, kObjectiveSize);
  objective->AddComponent<navigation::HUDNavigationElement>();
  return objective;
}

// One level's lane with its walls, objectives, coins, ramp and markers, under its content root.
Ref<GameObject> Lane(SceneKit& kit, LevelScene& s, int level, const CareerLevelRow& row) {
  return kit.Object("Level" + std::to_string(level), [&] {
    const float x = row.laneX;
    // With a finish at 200, the lane runs from -15 to 240: its side walls are 255 long and centred
    // on 112.5.
    const float end = row.finish + kLaneEndBeyondGate;
    const float length = end - kLaneStart;
    const float middle = (end + kLaneStart) / 2;
    // The side walls' centre lines lie half a thickness outside the lane, which puts their inner
    // faces exactly on its edges. The end walls are 2 * side long, so they meet those centre lines
    // and leave no gap at the corners.
    const float side = tables::kLaneHalfWidth + kWallThickness / 2;
    Wall(kit, "LeftWall", {x - side, 0, middle}, {kWallThickness, kWallHeight, length});
    Wall(kit, "RightWall", {x + side, 0, middle}, {kWallThickness, kWallHeight, length});
    Wall(kit, "EndWall", {x, 0, end}, {2 * side, kWallHeight, kWallThickness});
    Wall(kit, "StartWall", {x, 0, kLaneStart}, {2 * side, kWallHeight, kWallThickness});
    const bool bags = level % 3 == 0;
    // The row must hold at least `goal` objective positions. The same number is given to the
    // controller as the level's objective count.
    for (int i = 0; i < row.goal; ++i) {
      const Vector3 at{x, 0, row.objectives[static_cast<size_t>(i)]};
      const std::string number = std::to_string(i + 1);
      if (bags)
        Objective(kit, "TrashBag" + number, at)->AddComponent<TrashBagPick>()->HitParticle =
            HitParticle();
      else
        Objective(kit, "Dustbin" + number, at)->AddComponent<Dustbin>();
    }
    // Coin slots at zero or below are unused and take no number: slots of 40, 0 and 80 give Coin1
    // at 40 and Coin2 at 80.
    int coin = 0;
    for (float z : row.coins)
      if (z > 0)
        TriggerBox(kit, "Coin" + std::to_string(++coin), {x, 0, z}, kCoinSize)
            ->AddComponent<Coin>();
    if (row.ramp > 0)
      Ramp(kit, "Ramp", {x, 0, row.ramp}, tables::kRampDegrees, tables::kRampLength,
           2 * tables::kLaneHalfWidth);
    if (IsSiteLevel(level)) {
      // The first part's marker on its last dustbin; the site waits past it, hidden.
      auto part1 = kit.Object("LevelPart1ParkingPoint");
      // Needs a goal of at least 1: with 0, the index would wrap round to a huge unsigned value.
      part1->transform().set_position({x, 0, row.objectives[static_cast<size_t>(row.goal - 1)]});
      part1->AddComponent<navigation::HUDNavigationElement>();
      auto site = Objective(kit, "WasteSiteParkingPoint", {x, 0, row.site});
      // Objective gave the site the box of a small pick-up; the waste site needs the larger one.
      site->GetComponent<engine::BoxCollider>()->set_size(kSiteSize);
      site->AddComponent<Dustbin>();
      site->SetActive(false);
      // These two lists grow only on site levels, so they are indexed by level / 3, not by level:
      // level 2 has entry 0 and level 5 has entry 1. This holds because the lanes are built in
      // ascending order.
      s.career->LevelPart1ParkingPoint.push_back(part1);
      s.career->WasteSiteParkingPoint.push_back(site);
    }
    // The gate's own confetti stands beside it, so each level's is found by its path.
    auto gate = TriggerBox(kit, "FinishTrigger", {x, 0, row.finish}, kGateSize)
                    ->AddComponent<FinishTrigger>();
    gate->Confetti = Confetti(kit);
    gate->Confetti->transform().set_position({x, 3, row.finish});
    // All gates share the scene's one fader and cutscene; only the confetti is made per level.
    gate->Fader = Ref<GameObject>(&s.fader->gameObject());
    gate->Cutscene = s.cutscene;
  });
}

}  // namespace

void BuildCareerMode(engine::World& world) {
  SceneKit kit(world);
  LevelScene s = BuildLevelScene(kit, /*camShake=*/true);
  Ground(kit, {180.0f, 0.0f, 230.0f}, {500.0f, 1.0f, 700.0f});
  kit.Object("LevelSpawnPoints", [&] {
    // Each pass adds one entry to every list here, so a level's spawn point, reward, goal and
    // sentence stay at the same index. Skipping an entry in one list would shift the later levels.
    for (int level = 0; level < tables::kLevelCount; ++level) {
      const CareerLevelRow& row = tables::kCareerLevels[static_cast<size_t>(level)];
      auto point = kit.Object("SpawnPoint" + std::to_string(level));
      point->transform().set_position({row.laneX, 0, 0});
      s.career->LevelSpawnPoints.push_back(point);
      s.career->LevelsReward.push_back(row.reward);
      s.career->LevelObjective.push_back(row.goal);
      s.career->ObjectiveTexts.emplace_back(row.sentence);
    }
  });
  kit.Object("Levels", [&] {
    for (int level = 0; level < tables::kLevelCount; ++level) {
      auto root = Lane(kit, s, level, tables::kCareerLevels[static_cast<size_t>(level)]);
      root->SetActive(false);  // the controller shows the one played
      s.career->Levels.push_back(root);
    }
  });
  CareerLaneProps(kit);
}

}  // namespace game::scenes
