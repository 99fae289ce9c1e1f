/*
 * Checks traffic cars alone, in a collision and under a spawner. Each test assembles its world
 * inside Build, using the fixture's square circuits and car prefab, then advances it with Frames
 * or Seconds. Results are read from transforms, waypoint indices, the collision journal and the
 * spawner's list of active cars.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/contact_journal.h"
#include "engine/physics/rigidbody.h"
#include "platform/traffic/traffic_spawner.h"
#include "platform/vehicle/truck_scene.h"
#include "support/world_fixture.h"

using engine::Ref;
using engine::Vector3;
using traffic::TrafficSpawner;
using traffic::TrafficVehicle;
using traffic::WaypointCircuit;

namespace {

class Traffic : public testing_support::WorldTest {
 protected:
  // A square loop of `side` units, corners first, then mid-sides.
  Ref<WaypointCircuit> Square(engine::World& w, float side, const Vector3& at) {
    auto go = w.CreateGameObject("Circuit");
    auto circuit = go->AddComponent<WaypointCircuit>();
    // With a side of 50 the waypoints are, in x and z, 0 at (-25, -25), 1 at (-25, 25), 2 at (25,
    // 25) and 3 at (25, -25), so a car leaving waypoint 0 drives toward +z.
    const float h = side / 2;
    for (const Vector3& p :
         {Vector3(-h, 0, -h), Vector3(-h, 0, h), Vector3(h, 0, h), Vector3(h, 0, -h)}) {
      auto point = w.CreateGameObject("Point", &go->transform());
      // The lift of 0.75 is half the height of the car's 1.5-unit box, which puts the box's
      // underside on ground at y = 0.
      point->transform().set_position(at + p + Vector3(0, 0.75f, 0));
      circuit->waypoints.push_back(point);
    }
    return circuit;
  }
  static engine::Prefab Car() {
    return {"TrafficCar", [](engine::GameObject& root) {
              root.AddComponent<engine::BoxCollider>()->set_size({2, 1.5f, 4});
              // A speed of 36 moves the car 10 units a second (36 / 3.6), the body speed the first
              // test expects.
              root.AddComponent<TrafficVehicle>()->speed = 36.0f;
            }};
  }
};

TEST_F(Traffic, CarDrivesRoundItsLoopAsAKinematicBody) {
  Ref<TrafficVehicle> car;
  Build([&](engine::World& w) {
    truck_scene::Ground(w);
    auto circuit = Square(w, 50, {0, 0, 0});
    car = w.Instantiate(Car())->GetComponent<TrafficVehicle>();
    car->PlaceOn(circuit, 0);
  });
  auto body = car->GetComponent<engine::Rigidbody>();
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->isKinematic());
  // A car placed on waypoint 0 already targets waypoint 1, so the list starts with 1. Only changes
  // are appended, which makes it the order of corners and not one entry a frame.
  std::vector<int> targets{car->targetWaypoint};
  // At 60 frames a second this is 22 seconds: past the 20 seconds of a full loop, when the target
  // becomes 1 again, but short of the corner at 25 seconds that would append a 2.
  for (int i = 0; i < 60 * 22; ++i) {
    Frames(1);
    if (car->targetWaypoint != targets.back()) targets.push_back(car->targetWaypoint);
  }
  // Once round (200 units at 10 a second) and on to the first side again.
  EXPECT_EQ(targets, (std::vector<int>{1, 2, 3, 0, 1}));
  EXPECT_NEAR(body->speed(), 10.0f, 0.5f);
  EXPECT_NEAR(car->transform().position().y, 0.75f, 1e-4f);  // no gravity on it
}

TEST_F(Traffic, TruckHitsATrafficCarAndBouncesOff) {
  Ref<TrafficVehicle> car;
  Ref<vehicle::CarController> truck;
  Build([&](engine::World& w) {
    truck_scene::Ground(w);
    auto circuit = Square(w, 400, {0, 0, 0});
    car = w.Instantiate(Car())->GetComponent<TrafficVehicle>();
    car->PlaceOn(circuit, 3);  // (200, -200), driving toward -x
    car->speed = 0.0f;
    // PlaceOn gives the car a route; it is then stopped and moved into the truck's path, 40 units
    // ahead on +z. Any later change of its z would have to come from the impact.
    car->transform().set_position({0, 0.75f, 40});
    truck = truck_scene::Truck(w, {0, 0, 0}, {.playerInputs = false});
    truck->gameObject().AddComponent<ContactJournal>(&journal);
  });
  truck->throttleInput = 1.0f;
  Seconds(6.0);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Truck.OnCollisionEnter(TrafficCar(Clone))"),
            journal.end());
  EXPECT_NEAR(car->transform().position().z, 40.0f, 1e-3f);  // not pushed
  EXPECT_LT(truck->transform().position().z, 40.0f);         // stopped in front of it
}

TEST_F(Traffic, SpawnerKeepsItsCountWithinTheRadiusOfThePlayer) {
  Ref<TrafficSpawner> spawner;
  Ref<engine::GameObject> player;
  Build([&](engine::World& w) {
    truck_scene::Ground(w);
    player = w.CreateGameObject("Player");
    spawner = w.CreateGameObject("Traffic")->AddComponent<TrafficSpawner>();
    spawner->vehicles = {Car()};
    spawner->player = player;
    spawner->maxActiveVehicles = 4;
    spawner->spawnRadius = 120;
    spawner->minimumSpawnDistance = 20;
    // The third circuit is 1000 units off, far outside the spawn radius until the player moves.
    // The corners of the 200-unit loop are about 141 from the player, so they too are beyond the
    // radius of 120.
    spawner->circuits = {Square(w, 100, {0, 0, 0}), Square(w, 200, {0, 0, 0}),
                         Square(w, 60, {1000, 0, 0})};
  });
  Frames(2);
  ASSERT_EQ(spawner->activeVehicles().size(), 4u);
  std::set<const void*> seen;
  for (const auto& car : spawner->activeVehicles()) {
    EXPECT_LE(engine::Distance(car->transform().position(), player->transform().position()), 120);
    // The addresses serve only as identities, to recognise the same cars after the player has
    // moved.
    seen.insert(car.get());
  }
  // Lowered (as the memory settings do), the farthest go first.
  spawner->maxActiveVehicles = 2;
  Frames(1);
  EXPECT_EQ(spawner->activeVehicles().size(), 2u);
  // The player drives to the far circuit: the old cars leave, parked ones come back there.
  player->transform().set_position({1000, 0, 0});
  spawner->maxActiveVehicles = 4;
  Frames(2);
  EXPECT_EQ(spawner->activeVehicles().size(), 4u);
  for (const auto& car : spawner->activeVehicles())
    EXPECT_GT(car->transform().position().x, 900.0f);
  size_t reused = 0;
  for (const auto& car : spawner->activeVehicles()) reused += seen.count(car.get());
  // All four must come from the first set, including the two dropped when the limit was lowered,
  // so cars that leave have to be kept for reuse and not destroyed.
  EXPECT_EQ(reused, 4u);
  // A car destroyed by something else is simply replaced.
  world.Destroy(engine::Ref<engine::GameObject>(&spawner->activeVehicles().front()->gameObject()));
  Frames(2);
  EXPECT_EQ(spawner->activeVehicles().size(), 4u);
}

}  // namespace
