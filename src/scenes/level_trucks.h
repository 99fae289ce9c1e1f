#pragma once

#include <vector>

#include "engine/world.h"
#include "platform/vehicle/car_rig.h"
#include "scenes/tables/trucks.h"

namespace game::scenes {

// How a truck of the truck table is rigged for the level scenes: light enough that a car jump
// (a fixed impulse) lifts it clear, its top speed, pull and grip after its stats.
struct TruckTuning {
  vehicle::CarRig rig;
  float maxSpeed;        // km/h
  float maxEngineForce;  // N
  float maxBrakeForce;
  float handbrakeForce;
  float rollingResistance;
  float maxSteerAngle;  // degrees
};
TruckTuning TuningFor(const tables::TruckRow& row);

// The level truck templates of every truck in the table, in its order: entry n is truck
// number n (SaveData::CurrentCar).
std::vector<engine::Prefab> LevelTrucks();

}  // namespace game::scenes
