/*
 * Checks a dog that walks round a list of waypoints at a steady pace, turns toward each one, barks
 * on reaching it and starts again after the last. The fixture builds the dog with a silent start
 * and no waypoints, and each test adds its own points through Loop. The checks then follow from
 * the time run and a speed of 2 units a second.
 */
#include "gameplay/dog/dog_waypoint_walker.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

using engine::Ref;
using engine::Vector3;
using game::DogWaypointWalker;

namespace {

class Walker : public testing_support::WorldTest {
 protected:
  Ref<DogWaypointWalker> walker;
  void SetUp() override {
    Build([&](engine::World& w) {
      auto go = w.CreateGameObject("StrayDog");
      walker = go->AddComponent<DogWaypointWalker>();
      walker->audioSource = go->AddComponent<engine::AudioSource>();
      walker->audioSource->playOnAwake = false;
      walker->audioSource->set_clip(engine::AudioClip::Create("Bark", 0.3f));
    });
  }
  // Appends to the walker's list in the order given, and may be called after the walker has
  // already been running without any points.
  void Loop(std::initializer_list<Vector3> points) {
    Build([&](engine::World& w) {
      for (const Vector3& p : points) {
        auto point = w.CreateGameObject("Waypoint");
        point->transform().set_position(p);
        walker->waypoints.push_back(point);
      }
    });
  }
};

TEST_F(Walker, WalksTheLoopStraightTurningToEachPointAndBarksAtEvery) {
  Loop({{0, 0, 4}, {4, 0, 4}, {4, 0, 0}, {0, 0, 0}});
  Seconds(1.0);
  EXPECT_NEAR(walker->transform().position().z, 2.0f, 0.05f);  // 2 units a second
  EXPECT_NEAR(walker->transform().position().x, 0.0f, 1e-4f);
  EXPECT_LT(engine::Angle(walker->transform().forward(), {0, 0, 1}), 1.0f);
  // In 2.1 s the dog covers about 4.2 units, just past the first point at 4, hence index 1 and one
  // bark.
  Seconds(1.1);
  EXPECT_EQ(walker->currentWaypointIndex, 1);
  EXPECT_EQ(walker->audioSource->playCount(), 1);
  Seconds(1.0);  // turning toward +x, smoothly
  const float turned = engine::Angle(walker->transform().forward(), {1, 0, 0});
  EXPECT_LT(turned, 10.0f);
  // That makes 8.1 s in all, about 16.2 units, so the fourth point has been reached too: four
  // barks, and the index is back at 0.
  Seconds(5.0);  // round the rest of the square, 16 units in about 8 s, and back at the start
  EXPECT_EQ(walker->currentWaypointIndex, 0);
  EXPECT_EQ(walker->audioSource->playCount(), 4);
  EXPECT_LT(engine::Distance(walker->transform().position(), {0, 0, 0}), 1.0f);
}

TEST_F(Walker, AnEmptyLoopOrAnIndexPastItLeavesNothingOutOfPlace) {
  Seconds(1.0);
  EXPECT_EQ(walker->transform().position(), Vector3(0.0f));
  Loop({{0, 0, 4}, {4, 0, 4}});
  walker->currentWaypointIndex = 7;  // scene data past the list starts the loop again
  // The second spent without points left the dog at the origin, so one second toward the first
  // point brings it to z = 2.
  Seconds(1.0);
  EXPECT_EQ(walker->currentWaypointIndex, 0);
  EXPECT_NEAR(walker->transform().position().z, 2.0f, 0.05f);
  EXPECT_FALSE(Logged("Exception"));
}

}  // namespace
