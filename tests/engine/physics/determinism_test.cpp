/*
 * Runs the same scripted drop of twelve boxes twice in one process, each time in a new world, and
 * compares the recorded positions without any tolerance. State left over from the first run, or a
 * dependence on real time, would fail the test as soon as it changed a position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics_scene.h"
#include "support/world_fixture.h"

using engine::Vector3;

namespace {

// A pile of boxes dropped onto a ramp, run twice in fresh worlds.
std::vector<Vector3> Trajectory() {
  engine::World world;
  std::vector<engine::Ref<engine::Rigidbody>> boxes;
  {
    engine::World::BuildScope scope(world);
    physics_scene::Ground(world);
    auto ramp = physics_scene::StaticBox(world, "Ramp", {0, 1, 0}, {6, 0.5f, 10});
    ramp->transform().set_rotation(engine::Euler(15, 0, 0));
    for (int i = 0; i < 12; ++i)
      boxes.push_back(
          physics_scene::DynamicBox(world, "Box" + std::to_string(i),
                                    {0.3f * static_cast<float>(i % 3), 3.0f + static_cast<float>(i),
                                     0.2f * static_cast<float>(i)},
                                    {0.8f, 0.8f, 0.8f}, 1.0f + static_cast<float>(i)));
  }
  std::vector<Vector3> out;
  for (int frame = 0; frame < 240; ++frame) {
    // The push is tied to a frame number so that it falls at the same point in both runs. Box 3
    // has mass 4, so it gains 10 along x and 50 upwards.
    if (frame == 30) boxes[3]->AddForce({40, 200, 0}, engine::ForceMode::Impulse);
    world.Frame(1.0 / 60.0);
    // Twelve samples per frame, 2880 in all: sample i belongs to box i % 12 in frame i / 12.
    for (auto& b : boxes) out.push_back(b->transform().position());
  }
  return out;
}

TEST(PhysicsDeterminism, SameInputsGiveTheSameTrajectoryRunAfterRun) {
  const auto first = Trajectory();
  const auto second = Trajectory();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "sample " << i;
  // And something happened: the pile moved.
  EXPECT_NE(first.front(), first.back());
}

}  // namespace
