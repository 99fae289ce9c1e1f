#pragma once

// The bench's city, built twice the same way: once in the engine (BuildCity) and once straight
// on Bullet (RawCity, in raw_city.h), the floor of the engine's physics step.

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "platform/traffic/traffic_vehicle.h"
#include "platform/vehicle/car_rig.h"

namespace bench {

struct CityPlan {
  int buildings = 200;  // 8 m cubes along the streets, where the truck may hit them
  int zones = 200;      // 2 m trigger cubes by the roadside
  int cars = 20;        // traffic, each on a square loop of its own
  int stillBoxes = 0;   // more cubes, far out of everyone's way
};

// Where everything stands, shared by both builds.
struct CityLayout {
  static engine::Vector3 Building(int i) {
    return {Column(i) * 40.0f - 380.0f + 15.0f, 4.0f, Row(i) * 40.0f - 180.0f + 15.0f};
  }
  static engine::Vector3 Zone(int i) {
    return {Column(i) * 40.0f - 380.0f, 1.0f, Row(i) * 40.0f - 180.0f + 20.0f};
  }
  static engine::Vector3 StillBox(int i) {
    return {static_cast<float>(i % 60) * 12.0f - 360.0f, 4.0f,
            static_cast<float>(i / 60) * 12.0f + 400.0f};
  }
  static engine::Vector3 LoopCentre(int car) {
    return {static_cast<float>(car % 5) * 120.0f - 240.0f, 0.75f,
            static_cast<float>(car / 5) * 100.0f - 150.0f};
  }
  static engine::Vector3 LoopCorner(int corner) {
    static const engine::Vector3 kCorners[4] = {
        {-30, 0, -30}, {-30, 0, 30}, {30, 0, 30}, {30, 0, -30}};
    return kCorners[corner % 4];
  }
  static float Column(int i) { return static_cast<float>(i % 20); }
  static float Row(int i) { return static_cast<float>(i / 20); }
  static constexpr float kThrottle = 0.7f;
  static constexpr float kSteer = 0.3f;  // round and round
  // South of the blocks and the traffic, where its circles stay clear of both.
  static engine::Vector3 TruckStart() { return {0.0f, 0.0f, -320.0f}; }
};

inline void StaticCube(engine::World& w, const char* name, const engine::Vector3& at, float edge,
                       bool trigger = false) {
  auto go = w.CreateGameObject(name);
  go->transform().set_position(at);
  auto box = go->AddComponent<engine::BoxCollider>();
  box->set_size(engine::Vector3(edge));
  box->set_isTrigger(trigger);
}

// The city in the engine, with its truck driving; run for two seconds so that everything has
// settled into what it does.
inline engine::Ref<vehicle::CarController> BuildCity(engine::World& w, const CityPlan& plan) {
  engine::Ref<vehicle::CarController> truck;
  {
    engine::World::BuildScope scope(w);
    auto ground = w.CreateGameObject("Ground");
    ground->transform().set_position({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->set_size({2000, 1, 2000});
    for (int i = 0; i < plan.buildings; ++i) StaticCube(w, "Building", CityLayout::Building(i), 8);
    for (int i = 0; i < plan.zones; ++i) StaticCube(w, "Pickup", CityLayout::Zone(i), 2, true);
    for (int i = 0; i < plan.stillBoxes; ++i) StaticCube(w, "Crate", CityLayout::StillBox(i), 8);
    for (int i = 0; i < plan.cars; ++i) {
      auto loop = w.CreateGameObject("Circuit");
      auto circuit = loop->AddComponent<traffic::WaypointCircuit>();
      for (int corner = 0; corner < 4; ++corner) {
        auto point = w.CreateGameObject("Point", &loop->transform());
        point->transform().set_position(CityLayout::LoopCentre(i) + CityLayout::LoopCorner(corner));
        circuit->waypoints.push_back(point);
      }
      auto car = w.CreateGameObject("TrafficCar");
      car->AddComponent<engine::BoxCollider>()->set_size({2, 1.5f, 4});
      car->AddComponent<traffic::TrafficVehicle>()->PlaceOn(circuit, i % 4);
    }
    auto root = w.CreateGameObject("Truck");
    root->transform().set_position(CityLayout::TruckStart());
    truck = vehicle::RigCar(*root, {.playerInputs = false});
  }
  truck->throttleInput = CityLayout::kThrottle;
  truck->steerInput = CityLayout::kSteer;
  w.StepSeconds(2.0);
  return truck;
}

}  // namespace bench
