#include "scenes/city_streets.h"

#include <cmath>
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "gameplay/world/level_fail.h"
#include "platform/traffic/traffic_spawner.h"
#include "scenes/game_layers.h"
#include "scenes/scene_pieces.h"
#include "scenes/scenery.h"

namespace game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Map = CityMap;

constexpr int kColumns = 10;  // blocks west to east
constexpr int kRows = 9;      // blocks north of the harbour road
constexpr float kSouthStreet = -400.0f;
constexpr float kWest = -Map::kHalfSize;
constexpr float kBorder = Map::kStreetWidth / 2;  // from a street's centre to its blocks
constexpr float kKerb = 8.5f;                     // trees and lights stand this far out
constexpr float kTreeStep = 25.0f;
constexpr float kClearOfCrossings = 12.0f;
constexpr int kCarParkColumn = 5;  // east of the avenue, by the start
constexpr float kSkyscraperFrom = 45.0f;
constexpr int kPointsASide = 4;  // of a traffic loop

float StreetX(int i) {
  return kWest + Map::kBlock * static_cast<float>(i);
}
float StreetZ(int j) {
  return kSouthStreet + Map::kBlock * static_cast<float>(j);
}

// A block whose spread of numbers makes it a park rather than a built block.
bool IsPark(int i, int j) {
  return (i * 3 + j * 5) % 11 == 4;
}

// The ground the trucks drive on: the city's slab and the quays either side of the basin, all
// on the streets' layer, which no knock on them damages.
void Ground(SceneKit& kit) {
  auto slab = [&](const char* name, float x0, float x1, float z0, float z1) {
    auto go = Block(kit, name, kRoadLayer, {(x0 + x1) / 2, -0.5f, (z0 + z1) / 2},
                    {x1 - x0, 1.0f, z1 - z0}, "Asphalt");
    go->set_tag("NoDamage");
  };
  const float h = Map::kHalfSize;
  slab("Ground", -h, h, Map::kQuayZ, h);
  slab("QuayEast", Map::kBasinEast, h, -h, Map::kQuayZ);
  slab("QuayWest", -h, Map::kBasinWest, -h, Map::kQuayZ);
}

// The street surfaces: one strip per stretch between two crossings, and the crossings.
void Roads(SceneKit& kit) {
  kit.Object("Roads", [&] {
    int n = 0;
    auto strip = [&](const Vector3& centre, const Vector3& size) {
      Scenery(kit, "Road" + std::to_string(n++), kRoadsLayer, centre, size, "Road");
    };
    const float w = Map::kStreetWidth;
    const float stretch = Map::kBlock - w;
    for (int i = 0; i <= kColumns; ++i)
      for (int j = 0; j < kRows; ++j)
        strip({StreetX(i), 0.0f, StreetZ(j) + Map::kBlock / 2}, {w, 0.05f, stretch});
    for (int j = 0; j <= kRows; ++j)
      for (int i = 0; i < kColumns; ++i)
        strip({StreetX(i) + Map::kBlock / 2, 0.0f, StreetZ(j)}, {stretch, 0.05f, w});
    for (int i = 0; i <= kColumns; ++i)
      for (int j = 0; j <= kRows; ++j) strip({StreetX(i), 0.0f, StreetZ(j)}, {w, 0.05f, w});
  });
}

// Four buildings a block, of mixed heights; the tall ones are skyscrapers, seen from farther.
void Buildings(SceneKit& kit) {
  kit.Object("Buildings", [&] {
    int n = 0;
    for (int i = 0; i < kColumns; ++i)
      for (int j = 0; j < kRows; ++j) {
        if (IsPark(i, j) || (i == kCarParkColumn && j == 0)) continue;
        const float x0 = StreetX(i) + kBorder, z0 = StreetZ(j) + kBorder;
        for (int k = 0; k < 4; ++k) {
          const float height = 12.0f + static_cast<float>((i * 7 + j * 11 + k * 5) % 10) * 7.0f;
          const int layer = height > kSkyscraperFrom ? kSkyScrapersLayer : kSmallBuildingsLayer;
          const Vector3 foot(x0 + 20.0f + 40.0f * static_cast<float>(k % 2), 0.0f,
                             z0 + 20.0f + 40.0f * static_cast<float>(k / 2));
          Block(kit, "Building" + std::to_string(n++), layer, foot + Vector3(0, height / 2, 0),
                {32.0f, height, 32.0f}, "Building");
        }
      }
  });
}

// Places along both kerbs of every street, every `step` metres between the crossings and clear
// of them. Nothing stands on the harbour side of the southern street.
template <class F>
void AlongKerbs(float step, const F& place) {
  auto clear = [](float along, float street0) {
    const float into = std::fmod(along - street0, Map::kBlock);
    return into >= kClearOfCrossings && into <= Map::kBlock - kClearOfCrossings;
  };
  for (int i = 0; i <= kColumns; ++i)
    for (float z = kSouthStreet; z <= Map::kHalfSize; z += step)
      if (clear(z, kSouthStreet))
        for (float side : {-kKerb, kKerb}) place(Vector3(StreetX(i) + side, 0.0f, z));
  for (int j = 0; j <= kRows; ++j)
    for (float x = kWest; x <= Map::kHalfSize; x += step)
      if (clear(x, kWest))
        for (float side : {-kKerb, kKerb})
          if (StreetZ(j) + side >= kSouthStreet) place(Vector3(x, 0.0f, StreetZ(j) + side));
}

Ref<GameObject> Trees(SceneKit& kit) {
  return kit.Object("Trees", [&] {
    int n = 0;
    auto tree = [&](const Vector3& at) {
      Block(kit, "Tree" + std::to_string(n++), kTreesLayer, at + Vector3(0, 2, 0), {0.5f, 4, 0.5f},
            "Tree");
    };
    AlongKerbs(kTreeStep, tree);
    for (int i = 0; i < kColumns; ++i)
      for (int j = 0; j < kRows; ++j)
        if (IsPark(i, j))
          for (int k = 0; k < 16; ++k)
            tree({StreetX(i) + kBorder + 10.0f + 20.0f * static_cast<float>(k % 4), 0.0f,
                  StreetZ(j) + kBorder + 10.0f + 20.0f * static_cast<float>(k / 4)});
  });
}

void StreetLights(SceneKit& kit) {
  kit.Object("StreetLights", [&] {
    int n = 0;
    AlongKerbs(Map::kBlock / 2, [&](const Vector3& at) {
      Block(kit, "StreetLight" + std::to_string(n++), kStreetLightsLayer, at + Vector3(0, 3, 0),
            {0.3f, 6, 0.3f}, "StreetLight");
    });
  });
}

// Benches and bins at the corners of the blocks, flower pots along their fronts.
Ref<GameObject> Props(SceneKit& kit) {
  return kit.Object("Props", [&] {
    int n = 0;
    for (int i = 0; i < kColumns; ++i)
      for (int j = 0; j < kRows; ++j) {
        const float x0 = StreetX(i) + kBorder, z0 = StreetZ(j) + kBorder;
        for (const Vector3& corner : {Vector3(x0 + 3, 0, z0 + 3), Vector3(x0 + 77, 0, z0 + 3),
                                      Vector3(x0 + 3, 0, z0 + 77), Vector3(x0 + 77, 0, z0 + 77)}) {
          const char* kind = n % 2 ? "Bench" : "Bin";
          Block(kit, "Prop" + std::to_string(n++), kPropsLayer, corner + Vector3(0, 0.5f, 0),
                {1.5f, 1, 0.6f}, kind);
        }
      }
  });
}

Ref<GameObject> FlowerPots(SceneKit& kit) {
  return kit.Object("FlowerPots", [&] {
    int n = 0;
    for (int i = 0; i < kColumns; ++i)
      for (int j = 0; j < kRows; ++j) {
        const float x = StreetX(i) + Map::kBlock / 2, z0 = StreetZ(j) + kBorder;
        for (float z : {z0 + 2.0f, z0 + Map::kBlock - Map::kStreetWidth - 2.0f})
          Block(kit, "FlowerPot" + std::to_string(n++), kPropsLayer, {x, 0.4f, z},
                {0.8f, 0.8f, 0.8f}, "FlowerPot");
      }
  });
}

// The basin south of the quay: its water is the failure zone, with a sea bed far below.
void Harbour(SceneKit& kit) {
  kit.Object("Harbour", [&] {
    const float x = (Map::kBasinWest + Map::kBasinEast) / 2;
    const float width = Map::kBasinEast - Map::kBasinWest;
    const float z = (-Map::kHalfSize + Map::kQuayZ) / 2;
    const float length = Map::kQuayZ + Map::kHalfSize;
    auto water = kit.Object("Water", [&] {
      auto zone = kit.Add<engine::BoxCollider>();
      zone->set_isTrigger(true);
      zone->set_size({width, 7.7f, length});
      kit.Add<LevelFail>();
      kit.Add<engine::Renderer>()->material().name = "Water";
    });
    water->set_layer(kit.world().layers().NameToLayer("Water"));
    water->transform().set_position({x, -4.15f, z});
    Block(kit, "SeaBed", 0, {x, -8.5f, z}, {width, 1.0f, length}, "Sand");
  });
  Block(kit, "Wall", 0, {0.0f, 1.5f, Map::kWallZ - 0.5f}, {Map::kStreetWidth, 3.0f, 1.0f},
        "Concrete");
}

// Traffic drives round the blocks on the right: loops of two blocks by two north of the start,
// each on the outer lane of its streets, so neighbouring loops pass each other on a street.
std::vector<Ref<traffic::WaypointCircuit>> Circuits(SceneKit& kit) {
  std::vector<Ref<traffic::WaypointCircuit>> loops;
  kit.Object("TrafficCircuits", [&] {
    int n = 0;
    for (float x0 : {-400.0f, -200.0f, 0.0f, 200.0f})
      for (float z0 : {-300.0f, -100.0f, 100.0f}) {
        const float x1 = x0 + 2 * Map::kBlock, z1 = z0 + 2 * Map::kBlock, l = Map::kLane;
        // Round the loop from its south-west corner, a point every 50 m along each side.
        const Vector3 corners[] = {
            {x0 - l, 0, z0 - l}, {x1 + l, 0, z0 - l}, {x1 + l, 0, z1 + l}, {x0 - l, 0, z1 + l}};
        loops.push_back(kit.Object<traffic::WaypointCircuit>(
            "Circuit" + std::to_string(n++), [&](const auto& loop) {
              int p = 0;
              for (int side = 0; side < 4; ++side)
                for (int k = 0; k < kPointsASide; ++k) {
                  const Vector3& a = corners[side];
                  const Vector3& b = corners[(side + 1) % 4];
                  auto point = kit.Object("Point" + std::to_string(p++));
                  point->transform().set_position(a +
                                                  (b - a) * (static_cast<float>(k) / kPointsASide));
                  loop->waypoints.push_back(point);
                }
            }));
      }
  });
  return loops;
}

engine::Prefab TrafficCar(int kind) {
  return {"TrafficCar" + std::to_string(kind), [kind](GameObject& root) {
            auto body = root.AddComponent<engine::BoxCollider>();
            body->set_center({0.0f, 0.75f, 0.0f});
            body->set_size({2.0f, 1.5f, 4.2f});
            root.AddComponent<engine::Renderer>()->material().name = "Car" + std::to_string(kind);
            root.AddComponent<traffic::TrafficVehicle>()->speed = 36.0f + 4.0f * kind;
          }};
}

}  // namespace

CityLayout CityModeLayout() {
  CityLayout layout;
  layout.spawn = {Map::kSpawn, 0.0f};
  layout.driver = {Map::kSpawn + Vector3(5.0f, 0.0f, 0.0f), 0.0f};
  // The car park east of the avenue, two rows facing each other; the last slot by the start.
  for (int slot = 0; slot < 10; ++slot) {
    const bool front = slot < 5;
    layout.slots[static_cast<size_t>(slot)] = {
        {20.0f + 15.0f * static_cast<float>(slot % 5), 0.0f, front ? -375.0f : -330.0f},
        front ? 0.0f : 180.0f};
  }
  layout.slots[10] = {Map::kSpawn + Vector3(-8.0f, 0.0f, 9.0f), 0.0f};
  return layout;
}

CityScenery CityStreets(SceneKit& kit) {
  CityScenery s;
  s.env = kit.Object("Env", [&] {
    Ground(kit);
    Roads(kit);
    Buildings(kit);
    s.trees = Trees(kit);
    StreetLights(kit);
    s.props = Props(kit);
    s.flowerPots = FlowerPots(kit);
    Harbour(kit);
  });
  s.env->SetActive(false);
  const auto circuits = Circuits(kit);
  s.traffic = kit.Object<traffic::TrafficSpawner>("TrafficSpawner");
  for (int kind = 1; kind <= 3; ++kind) s.traffic->vehicles.push_back(TrafficCar(kind));
  s.traffic->circuits = circuits;
  s.traffic->spawnRadius = 300.0f;
  s.traffic->gameObject().SetActive(false);
  return s;
}

}  // namespace game::scenes
