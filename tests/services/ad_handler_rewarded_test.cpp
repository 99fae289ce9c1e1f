/*
 * Follows a reward offer from the question to the grant. A screen's offer opens the panel and
 * stops game time; Yes shows a rewarded video, and its reward runs the screen's grant callback,
 * closes the panel and lets time run again. The handler and panel are built in one scene and the
 * offering screens in the next, so the former have to survive a scene load, while a screen can
 * vanish under a playing video. The waits are slightly longer than the load and show times, which
 * pass even while the game is paused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/mediation.h"
#include "platform/analytics/analytics.h"
#include "services/ad_handler.h"
#include "services/ad_scene.h"
#include "services/reward_panel_scene.h"
#include "support/ui_driver.h"
#include "support/world_fixture.h"

using testing::ElementsAre;

namespace {

constexpr const char* kQuestion = "WOULD YOU LIKE TO GET SPIN?";

class RewardPanelTest : public testing_support::WorldTest {
 protected:
  // The ad objects with their panel start in their own scene, then the shop screen loads; the
  // first rewarded video is ready when this returns (unless the behaviour says otherwise).
  void StartAdsAndOpenShop() {
    Load("Ads", [this](engine::World& w) {
      ads.Build(w);
      BuildRewardPanel(w, ads.handler);
    });
    // The two frames let the handler start and the SDK answer. The video's load begins with that
    // answer, so the wait for it has to come after.
    Frames(2);
    Seconds(ads::Behaviour::kLoadSeconds + 0.1);
    Load("Shop", [this](engine::World& w) {
      shop = AddScreen(w, "Shop", shopRewards);
      other = AddScreen(w, "Garage", otherRewards);
    });
  }
  engine::Ref<RewardedScreen> AddScreen(engine::World& w, const char* name, int& rewards) {
    auto screen = w.CreateGameObject(name)->AddComponent<RewardedScreen>();
    // The callback keeps a reference to the fixture's counter, not a copy, so the count can still
    // be read after the screen itself is gone.
    screen->onGrant = [&rewards] { ++rewards; };
    return screen;
  }
  void WatchVideo() { Seconds(ads::Behaviour::kShowSeconds + 0.1); }
  void WaitForNextVideo() { Seconds(ads::Behaviour::kLoadSeconds + 0.1); }

  // Reads through the handler's panel, so a test that builds none must not call it.
  bool PanelShown() const { return ads.handler->RewardCheckPanel->activeInHierarchy(); }
  float TimeScale() const { return world.time().timeScale(); }
  int VideoShows() const { return sdk.calls().Count("rewarded.Show"); }
  // Shown videos also log revenue events to analytics; only names that start with the panel's
  // prefix are kept.
  std::vector<std::string> PanelEvents() {
    std::vector<std::string> names;
    for (const auto& e : analytics::Analytics::Of(world).events())
      if (e.name.rfind("ZR_VideoCheckPanel_", 0) == 0) names.push_back(e.name);
    return names;
  }
  int LogCount(const std::string& text) const {
    int n = 0;
    for (const auto& entry : world.log().Captured()) n += entry.text == text;
    return n;
  }

  ads::Mediation& sdk = ads::Mediation::Of(world);
  ads::Behaviour& behaviour = ads::Behaviour::Of(world);
  AdScene ads;
  engine::Ref<RewardedScreen> shop, other;
  int shopRewards = 0, otherRewards = 0;
};

TEST_F(RewardPanelTest, YesPlaysTheVideoWhoseRewardGrantsOnceAndClosesThePanel) {
  StartAdsAndOpenShop();
  for (bool keepBigBanner : {false, true}) {
    SCOPED_TRACE(keepBigBanner ? "AfterRewardBigBannerContinue" : "AfterReward");
    // Grants are reset for each pass, but the SDK's call log keeps growing, so shows are counted
    // from showsBefore.
    shopRewards = 0;
    shop->keepBigBanner = keepBigBanner;
    const int showsBefore = VideoShows();

    shop->Offer(kQuestion);
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(testing_support::TextOf(world, "RewardPanelDescription"), kQuestion);
    EXPECT_EQ(TimeScale(), 0.0f);

    ASSERT_TRUE(testing_support::Tap(world, "YesButton"));
    ASSERT_EQ(VideoShows(), showsBefore + 1);
    EXPECT_EQ(sdk.calls().Named("rewarded.Show").back().args,
              (std::vector<std::string>{"video", "", ""}));
    EXPECT_TRUE(ads.handler->AdShowing);
    Frames(1);
    EXPECT_TRUE(sdk.AdOnScreen());
    EXPECT_TRUE(PanelShown());  // behind the video
    EXPECT_EQ(shopRewards, 0);

    WatchVideo();
    EXPECT_EQ(shopRewards, 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(TimeScale(), 1.0f);

    // Waiting on would expose a second grant, and it leaves a loaded video for the next pass.
    WaitForNextVideo();
    EXPECT_EQ(shopRewards, 1);
    EXPECT_TRUE(sdk.rewarded().IsReady("video"));
  }
  EXPECT_THAT(PanelEvents(), ElementsAre("ZR_VideoCheckPanel_Opened", "ZR_VideoCheckPanel_Yes",
                                         "ZR_VideoCheckPanel_Opened", "ZR_VideoCheckPanel_Yes"));
}

TEST_F(RewardPanelTest, NoClosesThePanelWithoutAVideo) {
  StartAdsAndOpenShop();
  shop->Offer(kQuestion);
  ASSERT_TRUE(testing_support::Tap(world, "NoButton"));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(VideoShows(), 0);
  WatchVideo();
  EXPECT_EQ(shopRewards, 0);
  EXPECT_THAT(PanelEvents(), ElementsAre("ZR_VideoCheckPanel_Opened", "ZR_VideoCheckPanel_NO"));
}

TEST_F(RewardPanelTest, VideoClosedBeforeItsRewardLeavesThePanelWaiting) {
  behaviour.Set(ads::Format::Rewarded, ads::Mode::NoReward);
  StartAdsAndOpenShop();
  shop->Offer(kQuestion);
  ASSERT_TRUE(testing_support::Tap(world, "YesButton"));
  WatchVideo();
  EXPECT_EQ(shopRewards, 0);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(TimeScale(), 0.0f);

  // The next video has loaded meanwhile; this time the player watches to the end.
  WaitForNextVideo();
  // Changed after the video has loaded and before it is shown. The panel is still open with its
  // offer, so a second Yes needs no new Offer.
  behaviour.Set(ads::Format::Rewarded, ads::Mode::Fill);
  ASSERT_TRUE(testing_support::Tap(world, "YesButton"));
  WatchVideo();
  EXPECT_EQ(shopRewards, 1);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(RewardPanelTest, YesWithNoVideoReadyKeepsThePanelAndThePause) {
  // Set before the start, so the very first load fails and Yes finds nothing to show.
  behaviour.Set(ads::Format::Rewarded, ads::Mode::NoFill);
  StartAdsAndOpenShop();
  shop->Offer(kQuestion);
  ASSERT_TRUE(testing_support::Tap(world, "YesButton"));
  EXPECT_EQ(VideoShows(), 0);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_FALSE(ads.handler->AdShowing);
  // The reward callback is armed together with a video, not by the tap alone; here it stays unset.
  EXPECT_FALSE(game::AdHandler::NotifyReward);
  EXPECT_THAT(PanelEvents(), ElementsAre("ZR_VideoCheckPanel_Opened", "ZR_VideoCheckPanel_Yes"));
}

TEST_F(RewardPanelTest, EachVideoRewardsTheOfferThatWasOpenWhenItWasShown) {
  StartAdsAndOpenShop();
  // A second request while the panel is open takes it over.
  shop->Offer(kQuestion);
  other->Offer("WOULD YOU LIKE TO TEST DRIVE?");
  EXPECT_EQ(testing_support::TextOf(world, "RewardPanelDescription"),
            "WOULD YOU LIKE TO TEST DRIVE?");
  ASSERT_TRUE(testing_support::Tap(world, "YesButton"));
  WatchVideo();
  EXPECT_EQ(otherRewards, 1);
  // The replaced offer is dropped, not queued behind the new one.
  EXPECT_EQ(shopRewards, 0);

  // The callback left over from the first video must be replaced by the new offer; otherwise this
  // reward would go to the garage again and make otherRewards 2.
  WaitForNextVideo();
  shop->Offer(kQuestion);
  ASSERT_TRUE(testing_support::Tap(world, "YesButton"));
  WatchVideo();
  EXPECT_EQ(shopRewards, 1);
  EXPECT_EQ(otherRewards, 1);
}

TEST_F(RewardPanelTest, RewardArrivingAfterItsScreenIsGoneGrantsNothingAndSaysSo) {
  StartAdsAndOpenShop();
  shop->Offer(kQuestion);
  ASSERT_TRUE(testing_support::Tap(world, "YesButton"));
  // Loading a scene in the middle of the video destroys the shop screen, while the handler, its
  // panel and the running video carry on.
  Load("Elsewhere", [](engine::World& w) { w.CreateGameObject("Road"); });
  ASSERT_FALSE(shop);

  WatchVideo();
  EXPECT_EQ(shopRewards, 0);
  EXPECT_EQ(LogCount("Reward for Shop (RewardedScreen) arrived after it was gone; nothing granted"),
            1);
  EXPECT_FALSE(Logged("Exception"));
  // Still armed, as it never is cleared, but it can no longer reach the screen.
  EXPECT_TRUE(game::AdHandler::NotifyReward);
  EXPECT_FALSE(game::AdHandler::NotifyReward.ownerAlive());
  // Nobody closed the panel; the player still can.
  EXPECT_TRUE(PanelShown());
  ASSERT_TRUE(testing_support::Tap(world, "NoButton"));
  EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(RewardPanelTest, WatchRewardPlaysAVideoWithoutThePanel) {
  StartAdsAndOpenShop();
  ads.handler->WatchReward();
  EXPECT_EQ(VideoShows(), 1);
  EXPECT_FALSE(PanelShown());
  WatchVideo();
  const auto log = world.log().Captured();
  int completed = 0;
  // LogCount ignores the level, so the text and the Error level are matched together here.
  for (const auto& entry : log)
    completed += entry.text == "rewardCompleted" && entry.level == engine::LogLevel::Error;
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_TRUE(PanelEvents().empty());
}

TEST_F(RewardPanelTest, OfferWithoutAPanelInTheSceneDoesNotFreezePlay) {
  Load("Ads", [this](engine::World& w) { ads.Build(w); });
  Load("Shop", [this](engine::World& w) { shop = AddScreen(w, "Shop", shopRewards); });
  shop->Offer(kQuestion);
  // The panel has to be checked before time is stopped: with no panel there is no button that
  // could start it again.
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_TRUE(Logged("question panel is missing"));
  EXPECT_TRUE(PanelEvents().empty());
}

}  // namespace
