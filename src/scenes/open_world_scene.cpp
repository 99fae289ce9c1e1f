#include <cmath>
#include <string>

#include "scenes/city_aids.h"
#include "scenes/city_jobs.h"
#include "scenes/city_play.h"
#include "scenes/game_layers.h"
#include "scenes/level_zones.h"
#include "scenes/scene_builders.h"
#include "scenes/scenery.h"
#include "scenes/tables/missions.h"

namespace game::scenes {

namespace {

using engine::Vector3;

constexpr float kHalfSize = 500.0f;
constexpr int kHills = 24;
constexpr int kRocks = 240;
constexpr int kCoins = 160;
constexpr int kTrees = 600;
constexpr int kFlowerPots = 12;
constexpr float kJobTrackHalfWidth = 35.0f;  // a hill reaches 25 m from its centre

// A spread of numbers across the map that looks scattered but is the same on every run.
float Scatter(int i, int salt) {
  const unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
  return static_cast<float>(h % 10000u) / 10000.0f * 2.0f * kHalfSize - kHalfSize;
}

// Keeps the start and its car park clear, and the tracks ahead of the start where the phone jobs
// lay their pick-ups and the mega ramp (the start faces +z).
bool NearTheStart(float x, float z) {
  const auto within = [&](float aside, float from, float to) {
    return std::abs(x - aside) < kJobTrackHalfWidth && z > from && z < to;
  };
  const tables::StuntStart stunt = tables::kOpenWorldStuntStart;
  const bool carPark = x > -60.0f && x < 120.0f && z > -60.0f && z < 60.0f;
  return carPark || within(0.0f, 0.0f, tables::kJobRunsEnd) ||
         within(stunt.aside, stunt.ahead, stunt.ahead + tables::kStuntRunEnd);
}

// The open country: a square kilometre of ground with low hills to drive over, rocks, trees
// and a line of coins out on the tracks; a farmhouse's flower pots by the start. No traffic,
// no water.
CityScenery OpenCountry(SceneKit& kit) {
  CityScenery s;
  s.env = kit.Object("Env", [&] {
    auto ground = Block(kit, "Ground", kGroundLayer, {0.0f, -0.5f, 0.0f},
                        {2 * kHalfSize, 1.0f, 2 * kHalfSize}, "Dirt");
    ground->set_tag("NoDamage");
    kit.Object("Hills", [&] {
      for (int i = 0; i < kHills; ++i) {
        const float x = Scatter(i, 1), z = Scatter(i, 2);
        if (NearTheStart(x, z)) continue;
        auto hill = Block(kit, "Hill" + std::to_string(i), kGroundLayer, {x, -1.0f, z},
                          {30.0f, 4.0f, 40.0f}, "Grass");
        hill->transform().set_rotation(engine::Euler(-8.0f, Scatter(i, 3), 0.0f));
        hill->set_tag("NoDamage");
      }
    });
    s.rocks = kit.Object("Rocks", [&] {
      for (int i = 0; i < kRocks; ++i) {
        const float x = Scatter(i, 4), z = Scatter(i, 5);
        if (NearTheStart(x, z)) continue;
        Block(kit, "Rock" + std::to_string(i), kPropsLayer, {x, 0.6f, z}, {1.5f, 1.2f, 1.5f},
              "Rock");
      }
    });
    s.trees = kit.Object("Trees", [&] {
      for (int i = 0; i < kTrees; ++i) {
        const float x = Scatter(i, 6), z = Scatter(i, 7);
        if (NearTheStart(x, z)) continue;
        Block(kit, "Tree" + std::to_string(i), kTreesLayer, {x, 2.0f, z}, {0.5f, 4.0f, 0.5f},
              "Tree");
      }
    });
    s.offroadCoins = kit.Object("OffroadCoins", [&] {
      for (int i = 0; i < kCoins; ++i)
        Scenery(kit, "Coin" + std::to_string(i), kPropsLayer,
                {8.0f * static_cast<float>(i % 40) - 160.0f, 1.0f,
                 100.0f + 80.0f * static_cast<float>(i / 40)},
                {1.0f, 1.0f, 0.2f}, "Coin");
    });
    s.flowerPots = kit.Object("FlowerPots", [&] {
      for (int i = 0; i < kFlowerPots; ++i)
        Block(kit, "FlowerPot" + std::to_string(i), kPropsLayer,
              {-30.0f + 2.0f * static_cast<float>(i), 0.4f, -20.0f}, {0.8f, 0.8f, 0.8f},
              "FlowerPot");
    });
  });
  s.env->SetActive(false);
  return s;
}

CityLayout OpenWorldLayout() {
  CityLayout layout;
  layout.openWorld = true;
  layout.spawn = {{0.0f, 0.0f, 0.0f}, 0.0f};
  layout.driver = {{5.0f, 0.0f, 0.0f}, 0.0f};
  for (int slot = 0; slot < 10; ++slot)
    layout.slots[static_cast<size_t>(slot)] = {
        {20.0f + 8.0f * static_cast<float>(slot), 0.0f, 30.0f}, 180.0f};
  layout.slots[10] = {{-12.0f, 0.0f, 10.0f}, 0.0f};
  return layout;
}

}  // namespace

void BuildOpenWorldMode(engine::World& world) {
  SceneKit kit(world);
  const CityLayout layout = OpenWorldLayout();
  const CityPlay play = BuildCityPlay(kit, layout, [&] { return OpenCountry(kit); });
  const PhoneMissionRig jobs = CityJobs(kit, play, layout);
  CityAids(kit, play, jobs, layout);
  OpenWorldZones(kit);
}

}  // namespace game::scenes
