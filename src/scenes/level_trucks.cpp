/*
 * Turns the rows of the truck table into prefabs for the level scenes. TuningFor derives mass,
 * forces and limits from a row's stats; LevelTrucks hands the rig to LevelTruck and wraps the
 * resulting prefab, so that the remaining values are written to the controller once the truck is
 * built.
 */
#include "scenes/level_trucks.h"

#include "platform/vehicle/car_controller.h"
#include "scenes/level_truck.h"

namespace game::scenes {

namespace {

// Per kilogram, as the package's 8 t defaults have them.
constexpr float kBrakePerKg = 7.5f;
constexpr float kHandbrakePerKg = 5.0f;
constexpr float kRollingPerKg = 0.19f;

}  // namespace

TruckTuning TuningFor(const tables::TruckRow& row) {
  TruckTuning t;
  // 1.1 t to 1.5 t: a car jump's 7000 N s lifts the heaviest over a metre.
  t.rig.mass = 1100.0f + 4.0f * static_cast<float>(row.handling);
  t.maxSpeed = 90.0f + 0.5f * static_cast<float>(row.speed);
  // 3.3 to 4.9 m/s2 from rest.
  t.maxEngineForce = t.rig.mass * (3.0f + static_cast<float>(row.acceleration) / 50.0f);
  // The forces scale with the mass, which must therefore be set first: handling 50 gives 1300 kg,
  // so 9750 N of brake, 6500 N of handbrake and 35 degrees of steering.
  t.maxBrakeForce = kBrakePerKg * t.rig.mass;
  t.handbrakeForce = kHandbrakePerKg * t.rig.mass;
  t.rollingResistance = kRollingPerKg * t.rig.mass;
  t.maxSteerAngle = 30.0f + static_cast<float>(row.handling) / 10.0f;
  return t;
}

std::vector<engine::Prefab> LevelTrucks() {
  std::vector<engine::Prefab> trucks;
  for (const tables::TruckRow& row : tables::kTrucks) {
    const TruckTuning tuning = TuningFor(row);
    engine::Prefab base = LevelTruck(row.name, tuning.rig);
    // The closure holds copies, since base and tuning end with each pass of the loop. It builds
    // first, because the controller has to be on the root before it can be looked up.
    trucks.push_back({row.name, [base, tuning](engine::GameObject& root) {
                        base.build(root);
                        auto car = root.GetComponent<vehicle::CarController>();
                        car->maxSpeed = tuning.maxSpeed;
                        car->maxEngineForce = tuning.maxEngineForce;
                        car->maxBrakeForce = tuning.maxBrakeForce;
                        car->handbrakeForce = tuning.handbrakeForce;
                        car->rollingResistance = tuning.rollingResistance;
                        car->maxSteerAngle = tuning.maxSteerAngle;
                      }});
  }
  return trucks;
}

}  // namespace game::scenes
