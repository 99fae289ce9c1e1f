#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "services/ad_handler.h"
#include "services/banner_rig.h"

using game::AdHandler;
using testing::ElementsAre;

namespace {

// The second SDK answers on its own thread: the ad handler's part of every answer (flags, list
// walk, new views, log lines) runs on the main thread.
class BannerViewThreads : public BannerTest {
 protected:
  BannerViewThreads() {
    world.log().AddSink(
        [this](const engine::LogEntry& entry) {
          if (entry.text.find("anner") == std::string::npos) return;
          std::lock_guard lock(mutex);
          bannerLinesOffMain += std::this_thread::get_id() != mainThread;
          ++bannerLines;
        },
        true);
  }
  // The sink reads members that go before the world does.
  ~BannerViewThreads() override { world.log().ClearSinks(); }

  const std::thread::id mainThread = std::this_thread::get_id();
  std::mutex mutex;
  int bannerLines = 0;
  int bannerLinesOffMain = 0;
};

TEST_F(BannerViewThreads, FailureWalkAndLoadsAnsweredOnTheSdkThreadAreHandledOnTheMainThread) {
  right = {"R1"};
  NoFill({"L1", "L2", "R1", "M1"});
  StartAds();
  ASSERT_TRUE(StepUntil([] { return AdHandler::isSmallBannerLoadedFirst; }));
  ASSERT_TRUE(StepUntil([] { return AdHandler::isMediumBannerLoaded; }));
  EXPECT_THAT(Created(), ElementsAre("L1", "R1", "M1", "L2", "M2", "L3"));
  EXPECT_EQ(ads().SmallBanner_L1->adUnitId(), "L3");
  EXPECT_EQ(ads().SmallBanner_L1_Index, 2);
  EXPECT_TRUE(ads().banner2Failed);
  EXPECT_FALSE(ads().bigBannerFailed);
  EXPECT_NE(second.callbackThreadId(), mainThread);

  // On screen the loaded views pay, again on the SDK's thread.
  ads().showingBanner();
  ads().showingMRECBanner();
  Frames(3);
  EXPECT_TRUE(Showing(ads().SmallBanner_R2));
  EXPECT_TRUE(Showing(ads().MediumBannerView));
  EXPECT_FALSE(Showing(ads().SmallBanner_L1));

  std::lock_guard lock(mutex);
  EXPECT_GT(bannerLines, 6);
  EXPECT_EQ(bannerLinesOffMain, 0);
}

}  // namespace
