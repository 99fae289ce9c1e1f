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
  EXPECT_EQ(device.openedURLs().size(), 2u);
}

TEST_F(DeviceTest, QuitEndsTheGameThroughItsQuitCallbacks) {
  auto watcher = world.CreateGameObject("Menu")->AddComponent<QuitWatcher>();
  engine::Device::Current().Quit();
  EXPECT_TRUE(world.quitting());
  EXPECT_EQ(watcher->quits, 1);
  Frames(3);  // a quit game steps no further frames
  EXPECT_EQ(world.time().frameCount(), 0);
}

}  // namespace
