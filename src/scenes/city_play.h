#pragma once

#include <array>

#include "gameplay/dog/dog_selection.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/memory_settings.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// Where a truck or the driver stands: a position on the ground and a heading in degrees.
struct Spot {
  engine::Vector3 position{0.0f};
  float heading = 0.0f;
};

// The parked slots: one per truck of the truck table, and one more near the start.
inline constexpr int kParkedSlots = 11;

// What the city and the open world put in different places, and how the open world differs.
struct CityLayout {
  Spot spawn;   // where the chosen truck is parked at start
  Spot driver;  // a few steps from it
  std::array<Spot, kParkedSlots> slots;
  // The open world: no getting out (the exit is an empty object) and no restart; closing the
  // objective gets into the truck.
  bool openWorld = false;
};

// The scenery the play pieces are wired to: the environment (hidden until the start shows it)
// with its optional groups, and the traffic (none in the open world).
struct CityScenery {
  engine::Ref<engine::GameObject> env;
  engine::Ref<engine::GameObject> trees, flowerPots, props, offroadCoins, rocks;
  engine::Ref<traffic::TrafficSpawner> traffic;
};

struct CityPlay {
  engine::Ref<CityController> city;
  engine::Ref<DogSelection> dogs;
};

// Everything of the city and the open world but their scenery: the memory settings, the city
// controller with its five truck templates and parked slots, the driver and the dogs, both
// cameras, the HUD navigation, the on-foot and driving controls and every panel. The memory
// settings come first, so their start has set the scenery groups before the controller's start
// shows the environment.
CityPlay BuildCityPlay(SceneKit& kit, const CityLayout& layout,
                       const std::function<CityScenery()>& scenery);

}  // namespace game::scenes
