/*
 * Checks the world's clocks, its main-thread queue and which world counts as current. Physics
 * steps and deltaTime follow scaled time, while the unscaled clocks follow the full length given
 * to Frame.
 */
#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

class Stepper : public engine::Component {
 public:
  int steps = 0;
  float stepDelta = 0.0f;
  void FixedUpdate() override {
    ++steps;
    stepDelta = time().deltaTime();
  }
};

class TimeRules : public testing_support::WorldTest {};

TEST_F(TimeRules, PhysicsStepsAreTakenFromScaledTime) {
  auto s = world.CreateGameObject("S")->AddComponent<Stepper>();
  Frames(1);  // start
  s->steps = 0;
  Seconds(1.0);
  // One second in steps of 0.02 s is 50. Scale 0 adds none, and a second at half scale adds 25,
  // making 75.
  EXPECT_EQ(s->steps, 50);
  EXPECT_FLOAT_EQ(s->stepDelta, 0.02f);
  world.time().set_timeScale(0.0f);
  Seconds(1.0);
  EXPECT_EQ(s->steps, 50);
  world.time().set_timeScale(0.5f);
  Seconds(1.0);
  EXPECT_EQ(s->steps, 75);
}

TEST_F(TimeRules, FrameTimeIsCappedThenScaledAndUnscaledRunsOn) {
  world.time().set_timeScale(0.5f);
  world.Frame(2.0);
  // The 2 s frame is capped to 1/3 s and then halved by the scale, giving 1/6 s.
  EXPECT_NEAR(world.time().deltaTime(), 1.0 / 6.0, 1e-6);
  EXPECT_NEAR(world.time().time(), 1.0 / 6.0, 1e-6);
  EXPECT_DOUBLE_EQ(world.time().realtimeSinceStartup(), 2.0);
  world.time().set_timeScale(0.0f);
  world.Frame(1.0);
  EXPECT_EQ(world.time().deltaTime(), 0.0f);
  // Neither cap nor scale applies here: 2 s and 1 s add up to 3.
  EXPECT_DOUBLE_EQ(world.time().unscaledTime(), 3.0);
  world.time().set_timeScale(-1.0f);
  EXPECT_EQ(world.time().timeScale(), 0.0f);
}

TEST_F(TimeRules, MainThreadQueueDrainsAtTheStartOfTheNextFrame) {
  std::vector<int> order;
  world.mainThread().Post([&] { order.push_back(1); });
  world.mainThread().Post([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty());
  Frames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  auto queue = world.mainThreadShared();
  queue->Close();
  // Posting to a closed queue is allowed, but the task is dropped and order keeps its two entries.
  queue->Post([&] { order.push_back(3); });
  Frames(1);
  EXPECT_EQ(order.size(), 2u);
}

}  // namespace

namespace {

// A world made before the old one goes (a restart) must never leave a freed world current.
TEST(CurrentWorld, IsAlwaysALiveWorldOrNone) {
  auto a = std::make_unique<engine::World>();
  auto b = std::make_unique<engine::World>();
  EXPECT_EQ(engine::World::CurrentOrNull(), b.get());
  a.reset();
  // The world that ended was not the current one, so b stays current.
  EXPECT_EQ(engine::World::CurrentOrNull(), b.get());
  auto c = std::make_unique<engine::World>();
  b.reset();
  EXPECT_EQ(engine::World::CurrentOrNull(), c.get());
  c.reset();
  EXPECT_EQ(engine::World::CurrentOrNull(), nullptr);
  EXPECT_THROW(engine::World::Current(), std::logic_error);
}

}  // namespace
