#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/date_text.h"
#include "engine/device.h"
#include "menus/rewards/daily_rewards.h"
#include "menus/rewards/daily_rewards_interface.h"
#include "platform/analytics/analytics.h"
#include "state/sound_manager.h"
#include "support/menu_game.h"

namespace {

using engine::TimeSpan;
using game::DailyRewards;
using game::DailyRewardsInterface;
using testing_support::Tap;
using testing_support::TextOf;

// The main menu with the wheel closed, the daily-reward window ready to open.
class DailyRewardsGame : public testing_support::MenuGame {
 protected:
  void SetUp() override {
    MenuGame::SetUp();
    ASSERT_TRUE(Tap(world, "Spin1/BackBtn"));
  }
  DailyRewards& rewards() { return *DailyRewards::_instance(); }
  DailyRewardsInterface& window() { return *DailyRewardsInterface::Survivor(); }
  void Open() { ASSERT_TRUE(Tap(world, "DailyRewardBtn")); }
  // The player leaves the game, sets the phone's clock and comes back: the window re-reads it.
  void Later(TimeSpan by) {
    world.SetApplicationPaused(true);
    ASSERT_TRUE(engine::Device::Of(world).clock().Move(by));
    world.SetApplicationPaused(false);
    world.Frame(0.0);  // a frame that takes no time, so the countdown reads exactly
  }
  // Claims, closes the reward panel and lets it go; returns how long ago the claim was then.
  TimeSpan Claim() {
    EXPECT_TRUE(Tap(world, "buttonClaim"));
    const engine::DateTime at = rewards().now;
    EXPECT_TRUE(Tap(world, "buttonCloseReward"));
    Seconds(1.1);
    return rewards().now - at;
  }
  // The markers a tile shows: "glow", "check", "lock", joined.
  std::string Marks(int day) {
    const std::string tile = "Day" + std::to_string(day) + "/";
    std::string marks;
    for (const char* mark : {"claimGlow", "claimedCheck", "Lock"})
      if (Shown(tile + mark)) marks += std::string(marks.empty() ? "" : "+") + mark;
    return marks;
  }
  int Warnings() const {
    int n = 0;
    for (const auto& entry : world.log().Captured()) n += entry.level == engine::LogLevel::Warning;
    return n;
  }
  std::string AllMarks() {
    std::string all;
    for (int day = 1; day <= 7; ++day) all += (day > 1 ? " " : "") + Marks(day);
    return all;
  }
};

const std::string kFresh = "claimGlow Lock Lock Lock Lock Lock Lock";

TEST_F(DailyRewardsGame, TheFirstClaimPaysDayOneAndStartsTheCountdown) {
  EXPECT_FALSE(Shown("dailyReward"));
  Open();
  EXPECT_EQ(AllMarks(), kFresh);
  EXPECT_EQ(TextOf(world, "textTimeDue"), "You can claim your reward!");
  EXPECT_TRUE(Shown("buttonClaim"));
  EXPECT_FALSE(Shown("buttonClose"));

  ASSERT_TRUE(Tap(world, "buttonClaim"));
  EXPECT_EQ(TextOf(world, "panelReward/textReward"), "You got 100 Coins!");
  const auto& sound = *game::SoundManager::instance;
  const auto popped = sound.CompleteFailSource->playingOneShots();
  ASSERT_EQ(popped.size(), 1u);
  EXPECT_EQ(popped[0].clip, sound.PartyPopperSfx);
  EXPECT_EQ(game::SaveData::Coins.Get(), 100);
  EXPECT_EQ(TextBehind("coinsText"), "100");
  EXPECT_EQ(prefs().GetInt("LastReward"), 1);
  EXPECT_EQ(prefs().GetInt("DebugTime"), 0);
  // The claim is stored to the tick, so the window counts from the very moment.
  const auto stored =
      engine::ParseDate(prefs().GetString("LastRewardTime"),
                        engine::Device::Of(world).clock().utcOffset(), engine::DateForm::RoundTrip);
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, rewards().now);
  EXPECT_FALSE(Shown("buttonClaim"));
  EXPECT_TRUE(Shown("buttonClose"));
  EXPECT_EQ(Marks(1), "claimedCheck");
  Frames(1);
  EXPECT_EQ(TextOf(world, "textTimeDue"), "23:59:59");
}

TEST_F(DailyRewardsGame, TheNextDayOpensTwentyFourHoursAfterTheClaim) {
  Open();
  const TimeSpan since = Claim();
  // The next morning, a minute (and half a second) before the time of the claim.
  Later(TimeSpan(23, 59, 0) - since - TimeSpan::FromSeconds(0.5));
  EXPECT_EQ(TextOf(world, "textTimeDue"), "00:01:00");
  Seconds(60.0);
  EXPECT_FALSE(Shown("buttonClaim"));
  Seconds(0.6);
  EXPECT_TRUE(Shown("buttonClaim"));
  EXPECT_EQ(TextOf(world, "textTimeDue"), "You can claim your reward!");
  EXPECT_EQ(AllMarks(), "claimedCheck claimGlow Lock Lock Lock Lock Lock");
  Claim();
  EXPECT_EQ(game::SaveData::Coins.Get(), 300);
  EXPECT_EQ(prefs().GetInt("LastReward"), 2);
}

TEST_F(DailyRewardsGame, FortyEightHoursAwayStartTheStreakAgainWithEveryTileLocked) {
  Open();
  Claim();
  Later(TimeSpan(25, 0, 0));
  Claim();
  Later(TimeSpan(50, 0, 0));
  // Each state sets all three markers: day 1 loses its check, day 2 its check.
  EXPECT_EQ(AllMarks(), kFresh);
  Claim();
  EXPECT_EQ(prefs().GetInt("LastReward"), 1);
}

TEST_F(DailyRewardsGame, AfterTheLastDayTheCycleStartsAgainAtDayOne) {
  prefs().SetInt("LastReward", 7);
  const auto& clock = engine::Device::Of(world).clock();
  prefs().SetString("LastRewardTime",
                    engine::FormatDate(rewards().now + TimeSpan(-30, 0, 0), clock.utcOffset(),
                                       engine::DateForm::RoundTrip));
  Open();
  EXPECT_EQ(Marks(1), "claimGlow");
  ASSERT_TRUE(Tap(world, "buttonClaim"));
  EXPECT_EQ(TextOf(world, "panelReward/textReward"), "You got 100 Coins!");
}

TEST_F(DailyRewardsGame, AClockSetBackCountsLikeOneSetForward) {
  Open();
  const TimeSpan since = Claim();
  // 26 hours left: the day is not shown.
  Later(TimeSpan(-2, 0, 0) - since - TimeSpan::FromSeconds(0.5));
  EXPECT_EQ(TextOf(world, "textTimeDue"), "02:00:00");
  // 30 hours back count as one day: the streak would give day 2. The window goes on counting
  // down until its next update, as the countdown reads the time left, not the streak.
  Later(TimeSpan(-28, 0, 0));
  rewards().CheckRewards();
  EXPECT_EQ(rewards().availableReward, 2);
}

TEST_F(DailyRewardsGame, TheFiveTimesBonusPaysFourHundredForEveryVideo) {
  Open();
  ASSERT_TRUE(Tap(world, "buttonClaim"));
  for (int bonus = 1; bonus <= 2; ++bonus) {
    ASSERT_TRUE(Tap(world, "buttonReward5X"));
    EXPECT_EQ(Question(), "WOULD YOU LIKE TO GET 5X COINS?");
    WatchVideo();
    EXPECT_FALSE(QuestionShown());
    EXPECT_EQ(game::SaveData::Coins.Get(), 100 + 400 * bonus);
    EXPECT_EQ(TextBehind("coinsText"), std::to_string(100 + 400 * bonus));
    EXPECT_TRUE(Shown("RewardPanel5X"));
    ASSERT_TRUE(Tap(world, "Collect5X"));
    EXPECT_FALSE(Shown("RewardPanel5X"));
    EXPECT_FALSE(Shown("panelReward"));
  }
  EXPECT_TRUE(analytics::Analytics::Of(world).Logged("ZR_ClaimDailyReward_Doubled"));
  ASSERT_TRUE(Tap(world, "buttonCloseWindow"));
  EXPECT_FALSE(Shown("dailyReward"));
}

TEST_F(DailyRewardsGame, ClosingTheRewardPanelRestsTheBonusButtonForFourSeconds) {
  Open();
  ASSERT_TRUE(Tap(world, "buttonClaim"));
  ASSERT_TRUE(Tap(world, "buttonCloseReward"));
  EXPECT_FALSE(Shown("buttonReward5X"));
  EXPECT_TRUE(Shown("panelReward"));
  Seconds(1.1);
  EXPECT_FALSE(Shown("panelReward"));
  Seconds(3.0);
  EXPECT_TRUE(Shown("buttonReward5X"));
}

TEST_F(DailyRewardsGame, TheDebugShiftMovesTheDayOnAndIsStoredWithTheClaim) {
  Open();
  Claim();
  window().panelDebug->SetActive(true);  // as a build with the debug panel shows it
  ASSERT_TRUE(Tap(world, "buttonAdvanceDay"));
  Frames(1);
  EXPECT_EQ(Marks(2), "claimGlow");
  ASSERT_TRUE(Tap(world, "buttonClaim"));
  EXPECT_EQ(prefs().GetInt("DebugTime"), 24);
  ASSERT_TRUE(Tap(world, "buttonReset"));
  EXPECT_FALSE(prefs().HasKey("LastReward"));
  EXPECT_FALSE(prefs().HasKey("LastRewardTime"));
  EXPECT_FALSE(prefs().HasKey("DebugTime"));
  // The reload takes the scene by its name, outside the screen-change protocol.
  const int loads = world.sceneLoadCount();
  ASSERT_TRUE(Tap(world, "buttonReloadScene"));
  Frames(1);
  EXPECT_EQ(world.sceneLoadCount(), loads + 1);
  EXPECT_EQ(world.activeSceneName(), "MainMenu");
}

TEST_F(DailyRewardsGame, ARewardOfNothingNamesItsUnitAlone) {
  rewards().rewards[0] = {"Hug", 0, {}};
  Open();
  ASSERT_TRUE(Tap(world, "buttonClaim"));
  EXPECT_EQ(TextOf(world, "panelReward/textReward"), "You got Hug!");
  EXPECT_EQ(game::SaveData::Coins.Get(), 0);
}

TEST_F(DailyRewardsGame, ADayWithoutARewardInTheListPaysNothing) {
  EXPECT_FALSE(rewards().GetReward(0));
  EXPECT_FALSE(rewards().GetReward(8));
  EXPECT_EQ(rewards().GetReward(7)->reward, 1000);
  const int warnings = Warnings();
  window().OnClaimPrize(9);
  EXPECT_EQ(game::SaveData::Coins.Get(), 0);
  EXPECT_GT(Warnings(), warnings);
  EXPECT_FALSE(world.log().Contains("Exception"));
}

// On later visits the scene's copy of the carrier destroys itself: the menu reaches the window
// that survives, which starts hidden, opens and closes, and whose clock ticks on.
TEST_F(DailyRewardsGame, EveryVisitOpensTheOneWindowThatSurvivesAndItStartsHidden) {
  Open();
  const auto survivor = DailyRewardsInterface::Survivor();
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    world.LoadScene("MainMenu");  // left with the window open
    ASSERT_TRUE(RunUntilScene("MainMenu", 1.0));
    EXPECT_EQ(world.FindObjectsOfType<DailyRewards>(true).size(), 1u);
    EXPECT_TRUE(DailyRewardsInterface::Survivor() == survivor);
    EXPECT_FALSE(Shown("dailyReward"));
    ASSERT_TRUE(Tap(world, "Spin1/BackBtn"));
    Open();
    EXPECT_TRUE(Shown("dailyReward"));
    EXPECT_EQ(AllMarks(), kFresh);
    const auto before = rewards().now;
    Seconds(1.0);
    EXPECT_GT((rewards().now - before).TotalSeconds(), 0.9);
    ASSERT_TRUE(Tap(world, "buttonCloseWindow"));
    EXPECT_FALSE(Shown("dailyReward"));
  }
}

struct StoredCase {
  const char* what;
  const char* lastRewardTime;  // nullptr: a claim 30 hours ago
  int lastReward;
  int debugHours;
  std::string marks;  // what the window then shows
};

// Stored values are outside input: each of these falls back to a safe reading, logged.
TEST_F(DailyRewardsGame, StoredValuesThatMakeNoSenseFallBackToDayOne) {
  const auto offset = engine::Device::Of(world).clock().utcOffset();
  const std::string yesterday =
      engine::FormatDate(rewards().now + TimeSpan(-30, 0, 0), offset, engine::DateForm::RoundTrip);
  const std::string kDayThree = "claimedCheck claimedCheck claimGlow Lock Lock Lock Lock";
  const StoredCase cases[] = {
      {"a time that does not read", "yesterday at ten", 3, 0, kFresh},
      {"a time in another form", "05/01/2026 10:00:00", 3, 0, kFresh},
      {"a day past the list", nullptr, 9, 0, kFresh},
      {"a negative day", nullptr, -3, 0, kFresh},
      {"a shift past the calendar", nullptr, 2, INT_MAX, kDayThree},
      {"a shift before the calendar", nullptr, 2, INT_MIN, kDayThree},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.what);
    prefs().SetString("LastRewardTime", c.lastRewardTime ? c.lastRewardTime : yesterday);
    prefs().SetInt("LastReward", c.lastReward);
    prefs().SetInt("DebugTime", c.debugHours);
    const int warnings = Warnings();
    rewards().InitializeTimer();
    EXPECT_GT(Warnings(), warnings);
    Open();
    EXPECT_EQ(AllMarks(), c.marks);
    EXPECT_FALSE(world.log().Contains("Exception"));
    ASSERT_TRUE(Tap(world, "buttonClaim"));
    EXPECT_TRUE(engine::ParseDate(prefs().GetString("LastRewardTime"), offset,
                                  engine::DateForm::RoundTrip));
    ASSERT_TRUE(Tap(world, "buttonCloseWindow"));
  }
}

}  // namespace
