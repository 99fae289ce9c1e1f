/*
 * Checks that logged events reach both the SDK's own list and the world's event log, and that the
 * dependency check answers from a worker thread. Events are recorded within the call, so those
 * tests step no frames. The dependency tests pass results between threads through atomics.
 */
#include "platform/analytics/analytics.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/support/event_log.h"
#include "support/world_fixture.h"

namespace {

class AnalyticsTest : public testing_support::WorldTest {
 protected:
  analytics::Analytics& sdk = analytics::Analytics::Of(world);
};

TEST_F(AnalyticsTest, EventsGoToTheEventLogWithParametersInOrder) {
  sdk.LogEvent("ZR_VideoCheckPanel_Opened");
  // "b" comes after "value" in the expected text, so the parameters keep the order given here and
  // are not sorted.
  sdk.LogEvent("ad_impression", {{"ad_platform", "AdMediator"}, {"value", 0.004}, {"b", "x"}});
  const auto lines = platform::EventLog::Of(world).Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"sdk":"analytics","event":"ZR_VideoCheckPanel_Opened","params":{}})");
  EXPECT_EQ(lines[1],
            R"({"sdk":"analytics","event":"ad_impression","params":{"ad_platform":"AdMediator",)"
            R"("value":0.004,"b":"x"}})");
  ASSERT_EQ(sdk.events().size(), 2u);
  EXPECT_TRUE(sdk.Logged("ad_impression"));
}

TEST_F(AnalyticsTest, NothingIsCollectedWhileCollectionIsOff) {
  sdk.SetCollectionEnabled(false);
  sdk.LogEvent("lost");
  sdk.SetCollectionEnabled(true);
  sdk.LogEvent("kept");
  ASSERT_EQ(sdk.events().size(), 1u);
  EXPECT_EQ(sdk.events()[0].name, "kept");
  EXPECT_EQ(platform::EventLog::Of(world).Lines().size(), 1u);
  // The call log counts both calls, although the first event was dropped. It tells what the game
  // asked for, not what was collected.
  EXPECT_EQ(sdk.calls().Count("LogEvent"), 2);
}

TEST_F(AnalyticsTest, DependencyCheckCompletesOnAWorkerThreadOnTheNextFrame) {
  sdk.set_dependencyStatus(analytics::DependencyStatus::Missing);
  // Starts at a value the test never expects as a status, so an unchanged -1 means the callback
  // has not run.
  std::atomic<int> status{-1};
  std::atomic<bool> onWorker{false};
  sdk.CheckAndFixDependencies([&](analytics::DependencyStatus s) {
    onWorker = std::this_thread::get_id() == sdk.workerThreadId();
    status = static_cast<int>(s);
  });
  EXPECT_EQ(status.load(), -1);
  Frames(1);
  // Missing has the numeric value 3.
  EXPECT_EQ(status.load(), 3);
  EXPECT_TRUE(onWorker.load());
  EXPECT_NE(sdk.workerThreadId(), std::this_thread::get_id());
}

TEST_F(AnalyticsTest, DependencyCheckCanTakeItsTimeOnTheRealClock) {
  sdk.set_dependencyCheckSeconds(2.0);
  world.time().set_timeScale(0.0f);  // a paused game still gets its answer
  std::atomic<bool> done{false};
  sdk.CheckAndFixDependencies([&](analytics::DependencyStatus) { done = true; });
  // Not done at 1.9 s, done by 2.1 s, around the two seconds set above.
  Seconds(1.9);
  EXPECT_FALSE(done.load());
  Seconds(0.2);
  EXPECT_TRUE(done.load());
}

}  // namespace
