/*
 * Runs one scripted drive twice, each in its own world, and compares the truck's position after
 * every frame for exact equality. Contacts with loose crates are included, since small differences
 * in solving them would grow along the way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/vehicle/truck_scene.h"

namespace {

// A truck weaving at full throttle across a field of boxes, recorded step by step.
std::vector<engine::Vector3> Drive() {
  engine::World world;
  engine::Ref<vehicle::CarController> truck;
  {
    engine::World::BuildScope scope(world);
    truck_scene::Ground(world);
    for (int i = 0; i < 10; ++i) {
      auto crate = world.CreateGameObject("Crate");
      // The crates cycle through x = -2, 0 and 2 while z runs from 20 to 74.
      crate->transform().set_position(
          {static_cast<float>(i % 3) * 2.0f - 2.0f, 0.5f, 20.0f + 6.0f * static_cast<float>(i)});
      crate->AddComponent<engine::BoxCollider>();
      crate->AddComponent<engine::Rigidbody>()->set_mass(50);
    }
    truck = truck_scene::Truck(world, {0, 0, 0}, {.playerInputs = false});
  }
  std::vector<engine::Vector3> out;
  truck->throttleInput = 1.0f;
  for (int frame = 0; frame < 600; ++frame) {
    // Steering flips every 90 frames, or 1.5 seconds, starting at -0.5.
    truck->steerInput = (frame / 90) % 2 ? 0.5f : -0.5f;
    world.Frame(1.0 / 60.0);
    out.push_back(truck->transform().position());
  }
  return out;
}

TEST(VehicleDeterminism, SameInputsGiveTheSameDriveRunAfterRun) {
  const auto first = Drive();
  const auto second = Drive();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
  // Guards against an empty pass: two trucks that never moved would also match.
  EXPECT_GT(engine::Distance(first.front(), first.back()), 50.0f);
}

}  // namespace
