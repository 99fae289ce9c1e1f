/*
 * Drives the main menu's two ways of earning coins by video: a ladder of five growing rewards and
 * an offer that pays the same each time. The tests tap widgets by name, let a simulated ad run,
 * then compare the saved balance, the texts on screen and the VideoReward key. That key holds the
 * last step taken and is what the ladder's marks are drawn from. Other tests take away the reward,
 * the coin display or the ads manager to see what still happens.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/particle_system.h"
#include "menus/rewards/in_app_handler.h"
#include "menus/rewards/watch_video_coins.h"
#include "platform/ads/mediation.h"
#include "services/ads_manager.h"
#include "support/menu_game.h"

namespace {

using testing_support::Tap;
using testing_support::TextOf;

// The menu with the wheel closed; the ladder's panel and the coin offer are on it.
class VideoCoins : public testing_support::MenuGame {
 protected:
  // The base set-up comes first because the tap needs its world. A failed assertion here keeps the
  // test body from running.
  void SetUp() override {
    MenuGame::SetUp();
    ASSERT_TRUE(Tap(world, "Spin1/BackBtn"));
  }
  void OpenLadder() {
    ASSERT_TRUE(Tap(world, "VideoCoinsBtn"));
    Frames(1);  // the ladder sets its marks as it first starts
  }
  // Each step's look: "next", "locked" or "done" (or what mix of marks it shows).
  std::string Looks() {
    // Each step must show exactly one of its three marks to get a name, so a step with both Lock
    // and Glow, or with none, reads as mixed and fails the comparison.
    std::string all;
    for (int step = 1; step <= 5; ++step) {
      const std::string at = "Video" + std::to_string(step) + "/";
      const bool lock = Shown(at + "Lock"), glow = Shown(at + "Glow"), tick = Shown(at + "Tick");
      std::string look = lock && !glow && !tick   ? "locked"
                         : !lock && glow && !tick ? "next"
                         : !lock && !glow && tick ? "done"
                                                  : "mixed";
      all += (step > 1 ? " " : "") + look;
    }
    return all;
  }
  int Coins() { return game::SaveData::Coins; }
};

TEST_F(VideoCoins, TheLadderPaysItsFiveStepsInOrderThenStartsAgain) {
  OpenLadder();
  EXPECT_EQ(Looks(), "next locked locked locked locked");
  // Row step - 1 is the ladder after that step is paid. The last row equals the opening one
  // because the fifth step starts the ladder over.
  const char* looks[] = {"done next locked locked locked", "done done next locked locked",
                         "done done done next locked", "done done done done next",
                         "next locked locked locked locked"};
  int paid = 0;
  for (int step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    const int coins = 200 * step;
    // Out of order, nothing opens.
    const int later = step % 5 + 1;
    // The step tapped too early is the following one, and the fifth wraps round to the first: step
    // 1 tries 2, step 5 tries 1, which is already done by then.
    ASSERT_TRUE(Tap(world, "ShowReward" + std::to_string(later)));
    EXPECT_FALSE(QuestionShown());

    ASSERT_TRUE(Tap(world, "ShowReward" + std::to_string(step)));
    EXPECT_EQ(Question(), "WOULD YOU LIKE TO GET " + std::to_string(coins) + " COINS?");
    WatchVideo();
    paid += coins;
    EXPECT_EQ(Coins(), paid);
    EXPECT_EQ(TextBehind("coinsText"), std::to_string(paid));
    EXPECT_FALSE(QuestionShown());
    EXPECT_EQ(TextOf(world, "RewardText"), "Got " + std::to_string(coins) + " Coins");
    EXPECT_EQ(Looks(), looks[step - 1]);
    if (step < 5) {
      EXPECT_EQ(prefs().GetInt("VideoReward"), step);
    } else {
      // Finishing the ladder removes the key instead of storing 5, so a relaunch also begins at
      // the first step.
      EXPECT_FALSE(prefs().HasKey("VideoReward"));
    }
    ASSERT_TRUE(Tap(world, "RewardedPanel/CloseBtn"));
  }
  // 200 + 400 + 600 + 800 + 1000 = 3000.
  EXPECT_EQ(paid, 3000);
}

TEST_F(VideoCoins, AStoredStepOutsideOneToFourReadsAsNoneTaken) {
  // 0 and 5 sit right next to the accepted range of 1 to 4; -1 and 99 lie further out.
  for (int stored : {0, 5, -1, 99}) {
    SCOPED_TRACE(stored);
    prefs().SetInt("VideoReward", stored);
    auto ladder = world.FindObjectOfType<game::WatchVideoCoins>(true);
    // The ladder sets its marks by itself only when it first starts, so later passes need this
    // call to read the new stored value.
    ladder->UpdateUI();
    OpenLadder();
    EXPECT_EQ(Looks(), "next locked locked locked locked");
    EXPECT_TRUE(Logged("starts at step 1"));
    ASSERT_TRUE(Tap(world, "ShowReward1"));
    EXPECT_TRUE(QuestionShown());
    // Declining and closing the panel puts the menu back as it was, ready for the next stored
    // value.
    ASSERT_TRUE(Tap(world, "NoButton"));
    ASSERT_TRUE(Tap(world, "VideoCoinsPanel/CloseBtn"));
  }
}

TEST_F(VideoCoins, WithoutItsCoinDisplayTheLadderStillMovesOnAndClosesTheQuestion) {
  OpenLadder();
  // The display is dropped after the ladder has started. The checks below cover the question, the
  // clock and the marks, not the balance.
  world.FindObjectOfType<game::WatchVideoCoins>()->updateCoins.reset();
  ASSERT_TRUE(Tap(world, "ShowReward1"));
  WatchVideo();
  EXPECT_FALSE(QuestionShown());
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_EQ(Looks(), "done next locked locked locked");
}

TEST_F(VideoCoins, AVideoClosedBeforeItsRewardChangesNothing) {
  // The ad still plays in this mode but ends without granting anything, so neither coins nor a
  // step may be recorded.
  ads::Behaviour::Of(world).Set(ads::Format::Rewarded, ads::Mode::NoReward);
  OpenLadder();
  ASSERT_TRUE(Tap(world, "ShowReward1"));
  WatchVideo();
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(prefs().HasKey("VideoReward"));
}

TEST_F(VideoCoins, TheCoinOfferPaysFiveHundredForEveryVideoAndCountsItUp) {
  auto offer = world.FindObjectOfType<game::InAppHandler>();
  for (int video = 1; video <= 2; ++video) {
    ASSERT_TRUE(Tap(world, "CoinsPack1"));
    EXPECT_EQ(Question(), "WOULD YOU LIKE TO GET COINS?");
    ASSERT_TRUE(Tap(world, "YesButton"));
    // Waits just past the ad's length, so the reward has been granted when the balance is read.
    Seconds(ads::Behaviour::kShowSeconds + 0.1);
    EXPECT_EQ(Coins(), 500 * video);
    EXPECT_EQ(TextOf(world, "coinsText"), std::to_string(500 * video));
    EXPECT_FALSE(QuestionShown());
    EXPECT_TRUE(Shown("RewardPanel"));
    EXPECT_EQ(offer->Particle->playCount(), video);
    // The counter climbs over time, so its final +500 is read only after these two seconds.
    Seconds(2.1);
    EXPECT_EQ(TextOf(world, "counterText"), "+500");
    ASSERT_TRUE(Tap(world, "RewardPanel/CloseBtn"));
    // The next video needs its loading time before the second pass can ask for it.
    Seconds(ads::Behaviour::kLoadSeconds + 0.1);
  }
}

TEST_F(VideoCoins, WithoutTheAdsManagerNoOfferOpens) {
  // The manager is removed before either offer is tapped, and one frame passes so that the removal
  // has taken effect.
  world.Destroy(engine::Ref<engine::GameObject>(&game::AdsManager::instance->gameObject()));
  Frames(1);
  OpenLadder();
  ASSERT_TRUE(Tap(world, "ShowReward1"));
  ASSERT_TRUE(Tap(world, "VideoCoinsPanel/CloseBtn"));
  ASSERT_TRUE(Tap(world, "CoinsPack1"));
  EXPECT_FALSE(QuestionShown());
  EXPECT_EQ(Coins(), 0);
}

}  // namespace
