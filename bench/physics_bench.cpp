// Cost of one physics step of a city-like scene: one truck driving, 20 traffic cars on their
// loops, 200 static boxes and 200 trigger zones. Goal: under 150 us a step.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "platform/traffic/traffic_vehicle.h"
#include "platform/vehicle/car_rig.h"

namespace {

using engine::Vector3;

void BuildCity(engine::World& w, engine::Ref<vehicle::CarController>& truck) {
  engine::World::BuildScope scope(w);
  auto ground = w.CreateGameObject("Ground");
  ground->transform().set_position({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->set_size({2000, 1, 2000});
  for (int i = 0; i < 200; ++i) {
    const float x = static_cast<float>(i % 20) * 40.0f - 380.0f;
    const float z = static_cast<float>(i / 20) * 40.0f - 180.0f;
    auto box = w.CreateGameObject("Building");
    box->transform().set_position({x + 15.0f, 4.0f, z + 15.0f});
    box->AddComponent<engine::BoxCollider>()->set_size({8, 8, 8});
    auto zone = w.CreateGameObject("Pickup");
    zone->transform().set_position({x, 1.0f, z + 20.0f});
    auto trigger = zone->AddComponent<engine::BoxCollider>();
    trigger->set_size({2, 2, 2});
    trigger->set_isTrigger(true);
  }
  for (int i = 0; i < 20; ++i) {
    auto loop = w.CreateGameObject("Circuit");
    auto circuit = loop->AddComponent<traffic::WaypointCircuit>();
    const Vector3 c(static_cast<float>(i % 5) * 120.0f - 240.0f, 0.75f,
                    static_cast<float>(i / 5) * 100.0f - 150.0f);
    for (const Vector3& p :
         {Vector3(-30, 0, -30), Vector3(-30, 0, 30), Vector3(30, 0, 30), Vector3(30, 0, -30)}) {
      auto point = w.CreateGameObject("Point", &loop->transform());
      point->transform().set_position(c + p);
      circuit->waypoints.push_back(point);
    }
    auto car = w.CreateGameObject("TrafficCar");
    car->AddComponent<engine::BoxCollider>()->set_size({2, 1.5f, 4});
    auto driver = car->AddComponent<traffic::TrafficVehicle>();
    driver->PlaceOn(circuit, i % 4);
  }
  auto root = w.CreateGameObject("Truck");
  root->transform().set_position({0, 0, 0});
  truck = vehicle::RigCar(*root, {.playerInputs = false});
}

void BM_PhysicsStepOfACity(benchmark::State& state) {
  engine::World world;
  engine::Ref<vehicle::CarController> truck;
  BuildCity(world, truck);
  truck->throttleInput = 0.7f;
  truck->steerInput = 0.3f;  // round and round, among the buildings
  world.StepSeconds(2.0);
  // A frame of 0.02 s holds exactly one physics step, so the time per iteration is per step.
  for (auto _ : state) world.Frame(0.02);
}
BENCHMARK(BM_PhysicsStepOfACity)->Unit(benchmark::kMicrosecond);

}  // namespace
