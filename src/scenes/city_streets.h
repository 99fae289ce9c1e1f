#pragma once

#include "scenes/city_play.h"

namespace game::scenes {

// The city's map, a square kilometre (x and z from -500 to 500). Streets run every 100 m both
// ways; the blocks between them hold the buildings, a car park with the ten parked trucks, and
// parks. The chosen truck waits at the foot of the central avenue (x = 0), which runs straight
// ahead for 900 m; a wall stands 20 m behind it, and the harbour basin opens a short walk to its
// left.
struct CityMap {
  static constexpr float kHalfSize = 500.0f;
  static constexpr float kBlock = 100.0f;  // street to street
  static constexpr float kStreetWidth = 20.0f;
  static constexpr float kLane = 3.5f;  // a lane's centre from the street's centre
  static constexpr engine::Vector3 kSpawn{0.0f, 0.0f, -395.0f};
  static constexpr float kWallZ = kSpawn.z - 20.0f;  // the wall's face
  // The harbour basin: water from x = kBasinWest to kBasinEast, south of kQuayZ.
  static constexpr float kBasinWest = -50.0f;
  static constexpr float kBasinEast = -12.0f;
  static constexpr float kQuayZ = -402.0f;
};

// Where the chosen truck, the driver and the parked trucks stand.
CityLayout CityModeLayout();

// The city's scenery under "Env": streets, buildings, trees, street lights, props and flower
// pots on their render layers, the harbour with its failure zone, the wall behind the start, and
// the traffic with its circuits round the blocks (its spawner hidden until brought in).
CityScenery CityStreets(SceneKit& kit);

}  // namespace game::scenes
