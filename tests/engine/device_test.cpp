/*
 * Uses a simulated device whose state the tests set and whose requests they read back, together
 * with its clock. Device::Of(world) and Device::Current() yield the same object here, so a value
 * set through one is seen through the other. The clock moves on as frames run, by their unscaled
 * duration, and can also be set, moved or given another offset; moves and offsets out of range
 * return false.
 */
#include "engine/device.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

class DeviceTest : public testing_support::WorldTest {};

// Counts the quit callbacks it receives.
class QuitWatcher : public engine::Component {
 public:
  int quits = 0;
  void OnApplicationQuit() override { ++quits; }
};

TEST_F(DeviceTest, ReportsWhatTheTestSetsAndRecordsWhatTheGameAsks) {
  auto& device = engine::Device::Of(world);
  EXPECT_EQ(&device, &engine::Device::Current());
  EXPECT_EQ(device.systemMemorySize(), engine::Device::kDefaultMemoryMB);
  device.set_systemMemorySize(3000);
  device.set_internetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_EQ(engine::Device::Current().systemMemorySize(), 3000);
  EXPECT_EQ(device.internetReachability(), engine::NetworkReachability::NotReachable);

  EXPECT_EQ(device.sleepTimeout(), engine::SleepTimeout::SystemSetting);
  device.set_sleepTimeout(engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(device.sleepTimeout(), engine::SleepTimeout::NeverSleep);

  device.OpenURL("https://example.org/privacy");
  device.OpenURL("https://example.org/privacy");
  // Requests are kept as a list, so opening the same address twice leaves two entries.
  EXPECT_EQ(device.openedURLs().size(), 2u);
}

TEST_F(DeviceTest, QuitEndsTheGameThroughItsQuitCallbacks) {
  auto watcher = world.CreateGameObject("Menu")->AddComponent<QuitWatcher>();
  // Quit runs the callbacks before it returns, and it reaches a component that has not yet had a
  // frame to start in.
  engine::Device::Current().Quit();
  EXPECT_TRUE(world.quitting());
  EXPECT_EQ(watcher->quits, 1);
  Frames(3);  // a quit game steps no further frames
  EXPECT_EQ(world.time().frameCount(), 0);
}

}  // namespace

namespace {

using engine::DateTime;
using engine::TimeSpan;

class DeviceClockTest : public testing_support::WorldTest {
 protected:
  // The base class, and the world in it, is constructed before this member, so the reference can
  // be taken here.
  engine::DeviceClock& clock = engine::Device::Of(world).clock();
};

TEST_F(DeviceClockTest, RunsOnRealTimeAlsoWhileTheGameIsFrozen) {
  const DateTime start = *DateTime::Make(2026, 5, 1, 10, 0, 0);
  EXPECT_EQ(clock.Now(), start);
  world.time().set_timeScale(0.0f);
  world.set_frameDuration(0.25);
  // Four frames of 0.25 s make one second, although scaled game time stands still.
  Frames(4);
  EXPECT_EQ(clock.Now() - start, TimeSpan(0, 0, 1));
}

TEST_F(DeviceClockTest, ThePlayerSetsItForwardBackAndToAnotherZone) {
  const DateTime start = clock.Now();
  ASSERT_TRUE(clock.Move(TimeSpan(24, 0, 0)));
  EXPECT_EQ(clock.Now(), start + TimeSpan(24, 0, 0));
  ASSERT_TRUE(clock.Move(TimeSpan(-30, 0, 0)));
  // One day forward and 30 hours back leave the clock six hours behind the start.
  EXPECT_EQ(clock.Now(), start + TimeSpan(-6, 0, 0));

  ASSERT_TRUE(clock.set_utcOffset(TimeSpan(2, 0, 0)));
  EXPECT_EQ(clock.utcOffset(), TimeSpan(2, 0, 0));
  // The new offset shifts local time with it: six hours behind plus two gives four behind.
  EXPECT_EQ(clock.Now(), start + TimeSpan(-4, 0, 0));
  EXPECT_FALSE(clock.set_utcOffset(TimeSpan(15, 0, 0)));

  clock.Set(*DateTime::Make(2030, 1, 1));
  Seconds(1.0);
  EXPECT_EQ(clock.Now().Year(), 2030);
  // Set to midnight, the clock has run on from the new time by the one second played.
  EXPECT_EQ(clock.Now().Second(), 1);
}

TEST_F(DeviceClockTest, AMoveOutsideTheCalendarIsRefusedAndChangesNothing) {
  clock.Set(*DateTime::Make(9999, 12, 31, 12, 0, 0));
  const DateTime before = clock.Now();
  EXPECT_FALSE(clock.Move(TimeSpan(24, 0, 0)));
  EXPECT_EQ(clock.Now(), before);
  clock.Set(DateTime::MinValue());
  EXPECT_FALSE(clock.Move(TimeSpan(0, 0, -1)));
  EXPECT_EQ(clock.Now(), DateTime::MinValue());
  // Running past the last tick, the clock stays there.
  clock.Set(DateTime::MaxValue());
  Seconds(1.0);
  EXPECT_EQ(clock.Now(), DateTime::MaxValue());
}

}  // namespace
