#pragma once

#include <vector>

#include "engine/engine.h"
#include "platform/traffic/traffic_vehicle.h"
#include "platform/traffic/waypoint_circuit.h"

namespace traffic {

// Keeps up to `maxActiveVehicles` traffic cars driving within `spawnRadius` of the player: cars
// that fall behind beyond the radius are taken off the road, and new ones start on a circuit point
// inside it, but not within `minimumSpawnDistance` of the player nor on top of another car. Cars
// are made from the templates in turn and kept for reuse.
class TrafficSpawner : public engine::Component {
 public:
  std::vector<engine::Prefab> vehicles;
  std::vector<engine::Ref<WaypointCircuit>> circuits;
  int maxActiveVehicles = 10;
  float spawnRadius = 250.0f;
  float minimumSpawnDistance = 40.0f;
  float spacing = 12.0f;  // no two cars start nearer than this
  // The centre of the traffic; the scene's active player car when unset.
  engine::Ref<engine::GameObject> player;

  const std::vector<engine::Ref<TrafficVehicle>>& activeVehicles() const { return active_; }

  void Update() override;

 private:
  bool Centre(engine::Vector3& centre) const;
  bool SpawnOne(const engine::Vector3& centre);
  engine::Ref<TrafficVehicle> Take();

  std::vector<engine::Ref<TrafficVehicle>> active_;
  std::vector<engine::Ref<TrafficVehicle>> parked_;
  size_t next_template_ = 0;
  size_t cursor_ = 0;
};

}  // namespace traffic
