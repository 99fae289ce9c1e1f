/*
 * Each test puts progress and coins into SaveData, starts a scene through the fixture, calls the
 * career controller's end-of-level methods or taps a panel button, and moves time on with Seconds
 * before it reads the result. The waits matter, because LevelComplete logs at once but pays about
 * two seconds later, so a check made too early still sees the old coins. Coins and progress have
 * to be stored ahead of the completion, since the expected sums build on them. Revive and double
 * reward take two steps: the tap opens the reward panel, and the watched video then grants what
 * was asked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "gameplay/modes/level_scene_fixture.h"
#include "services/ads_manager.h"
#include "state/sound_manager.h"

// How a level ends: the completion with its delayed pay-out, the failure, the revive and the
// double reward behind their videos.

namespace {

using engine::Ref;
using engine::Vector3;
using game::SaveData;
using testing::ElementsAre;

class CareerLevelEnd : public testing_support::LevelSceneTest {
 protected:
  // Reads the sound manager's static instance without a null check, so a scene that creates it
  // must be running.
  bool GameplayMusic() { return game::SoundManager::instance->GameplaySource->isPlaying(); }
};

TEST_F(CareerLevelEnd, CompletingLevelThreePaysItsRewardAndTheTimeRewardTwoSecondsLater) {
  SaveData::CompletedLevel = 3;
  SaveData::Coins = 40;
  PlayCareer(3);
  career().LevelComplete();
  // The event is there before any time has passed, while coins, progress and panel are still to
  // come.
  EXPECT_THAT(Events(), testing::Contains("ZR_Career_LevelCompleted3"));
  EXPECT_TRUE(career().Korv_Player->activeSelf());
  // The waits bracket the two-second mark: at 1.9 s nothing has been stored or shown, at 2.05 s
  // everything has.
  Seconds(1.9);
  EXPECT_EQ(SaveData::CompletedLevel.Get(), 3);
  EXPECT_FALSE(career().Complete_Panel->activeInHierarchy());
  Seconds(0.15);
  EXPECT_EQ(SaveData::CompletedLevel.Get(), 4);
  EXPECT_EQ(Text(career().LevelReward_Complete_Text), "250");
  EXPECT_EQ(Text(career().TimeReward_Complete_Text), "100");
  EXPECT_EQ(Text(career().TotalReward_Complete_Text), "350");
  // The 40 coins held before plus 250 for the level and 100 for the time make 390.
  EXPECT_EQ(SaveData::Coins.Get(), 390);
  EXPECT_TRUE(career().Complete_Panel->activeInHierarchy());
  EXPECT_FALSE(career().Panels_Canvas->activeSelf());
  EXPECT_FALSE(career().Confetti->activeSelf());
  EXPECT_FALSE(career().Korv_Player->activeSelf());
  EXPECT_FALSE(Truck()->engineRunning);

  // The double reward: four times more on top, the total line five-fold.
  ASSERT_TRUE(testing_support::Tap(world, "DoubleRewardBtn"));
  // The tap alone grants nothing; it opens the panel that describes the offer, and the coins
  // follow the video.
  EXPECT_EQ(testing_support::TextOf(world, "RewardPanelDescription"),
            "WOULD YOU LIKE TO GET 2X COINS?");
  WatchRewardedVideo();
  // Four times the total of 350 is 1400, so with the 350 already paid the total line reads 1750.
  EXPECT_EQ(SaveData::Coins.Get(), 390 + 1400);
  EXPECT_EQ(Text(career().TotalReward_Complete_Text), "1750");
  // The field keeps the single reward; the five-fold sum goes to the text and the saved coins.
  EXPECT_EQ(career().totalReward, 350);
  EXPECT_FALSE(career().DoubleRewardBtn->activeSelf());
  EXPECT_FALSE(career().SkipBtn->activeSelf());
  EXPECT_TRUE(career().SkipMenu->activeInHierarchy());
  EXPECT_FALSE(RewardPanelShown());
  EXPECT_TRUE(EventLogged("ZR_VideoDoubleReward_Completed"));
}

TEST_F(CareerLevelEnd, ProgressRisesByOneAtEveryCompletionUpToTwenty) {
  // Progress 7 becomes 8 and 19 becomes 20, while 20 is the ceiling and stays.
  for (const auto& [before, after] : {std::pair{7, 8}, std::pair{19, 20}, std::pair{20, 20}}) {
    SaveData::CompletedLevel = before;
    // Level 0 is played in each round whatever the progress, so the rise follows the completion
    // and not the number of the level played.
    PlayCareer(0);
    career().LevelComplete();
    Seconds(2.1);
    EXPECT_EQ(SaveData::CompletedLevel.Get(), after) << before;
  }
}

// A gate passed after the objective, or a bag in the seconds before the panel, pays nothing more.
TEST_F(CareerLevelEnd, ALevelCompletesOnce) {
  SaveData::Coins = 0;
  SaveData::CompletedLevel = 0;
  PlayCareer(0);
  // Five bags are the whole objective of level 0, so the fifth one completes it without a call to
  // LevelComplete.
  for (int i = 0; i < 5; ++i) career().TrashCollected();
  // One second lies inside the two-second delay: the level is already completed but not yet paid.
  Seconds(1.0);
  career().TrashCollected();
  career().LevelComplete();
  Seconds(3.0);
  // This is a single pay-out of level 0; the extra bag and the second LevelComplete must not start
  // another.
  EXPECT_EQ(SaveData::Coins.Get(), 200);
  EXPECT_EQ(SaveData::CompletedLevel.Get(), 1);
  int completions = 0;
  // The comparison yields 0 or 1, so the sum is the number of matching events.
  for (const auto& e : Events()) completions += e == "ZR_Career_LevelCompleted0";
  EXPECT_EQ(completions, 1);
}

TEST_F(CareerLevelEnd, TheStuntSceneCompletesNothing) {
  SaveData::Coins = 0;
  // Mode 2 is the stunt scene, and the three seconds waited below outlast the delay after which a
  // career level would have paid.
  Play(2, 0);
  career().LevelComplete();
  Seconds(3.0);
  EXPECT_FALSE(career().isCompleted);
  EXPECT_FALSE(career().Confetti->activeSelf());
  EXPECT_FALSE(career().Complete_Panel->activeInHierarchy());
  EXPECT_EQ(SaveData::Coins.Get(), 0);
}

TEST_F(CareerLevelEnd, AFailureHidesTheTruckAndPaysNothingButNotOnceCompleted) {
  SaveData::Coins = 0;
  PlayCareer(4);
  // Makes sure the music is playing first, as the later check that it stopped would otherwise
  // prove nothing.
  ASSERT_TRUE(GameplayMusic());
  career().LevelFailed();
  EXPECT_FALSE(career().Korv_Player->activeSelf());
  EXPECT_TRUE(career().Fail_Panel->activeInHierarchy());
  EXPECT_FALSE(career().Panels_Canvas->activeSelf());
  for (const auto& line : {career().LevelReward_Fail_Text, career().TimeReward_Fail_Text,
                           career().TotalReward_Fail_Text})
    EXPECT_EQ(Text(line), "00");
  EXPECT_FALSE(GameplayMusic());
  // A failure shows its panel without freezing play, so the time scale stays at 1.
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_THAT(Events(), testing::Contains("ZR_Career_LevelFailed4"));

  // A fresh start clears the failure above; this time the completion comes first, and the failure
  // that follows during its delay has to be ignored.
  PlayCareer(4);
  career().LevelComplete();
  career().LevelFailed();
  EXPECT_TRUE(career().Korv_Player->activeSelf());
  EXPECT_FALSE(career().Fail_Panel->activeInHierarchy());
}

TEST_F(CareerLevelEnd, AStuntFailureLogsNothingAndItsReviveLogsTheCareerLevel) {
  // The stunt level is 6 and the level passed to Play is 3, so the number in the revive event
  // shows which of the two it takes.
  SaveData::CurrentLevelStunt = 6;
  Play(2, 3);
  career().LevelFailed();
  EXPECT_TRUE(career().Fail_Panel->activeInHierarchy());
  ASSERT_TRUE(testing_support::Tap(world, "ReviveBtn"));
  EXPECT_EQ(testing_support::TextOf(world, "RewardPanelDescription"), "WOULD YOU LIKE TO REVIVE?");
  WatchRewardedVideo();
  EXPECT_THAT(Events(), testing::Contains("ZR_VideoRevive3"));
  EXPECT_THAT(Events(), testing::Not(testing::Contains(testing::HasSubstr("Failed"))));
}

// Drives the truck into a zone that fails the level, as the failure zones of the levels do.
class FailZone : public engine::Component {
 public:
  // The collider that enters may sit on a child part of the truck, so the tag is looked up on the
  // root of its hierarchy. The instance is tested first because LevelFailed is called through it.
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.transform().root().gameObject().CompareTag("Player") &&
        game::CareerController::instance)
      game::CareerController::instance->LevelFailed();
  }
};

// The video buys the truck back on the course, upright and at rest; dropped back where it
// failed, it would fail again at once.
TEST_F(CareerLevelEnd, TheReviveSetsTheTruckDownOnTheCourse) {
  PlayCareer(1);
  career().ObjectiveOk();
  const engine::Vector3 spawn = career().LevelSpawnPoints[1]->transform().position();
  Build([&](engine::World& w) {
    auto zone = w.CreateGameObject("Water");
    // The zone's centre is 30 ahead of the spawn point and its box is 6 deep, so the truck meets
    // it after about 27, far beyond the 10 that the position check after the revive allows.
    zone->transform().set_position(spawn + Vector3(0, 1, 30));
    auto box = zone->AddComponent<engine::BoxCollider>();
    box->set_size({16, 4, 6});
    // As a trigger the box lets the truck drive in and reports the contact instead of stopping it.
    box->set_isTrigger(true);
    zone->AddComponent<FailZone>();
  });
  career().Gas->isPressing = true;
  // Drives frame by frame until the failure shows, for 600 frames at most, so a truck that never
  // arrives fails the assertion below instead of looping forever.
  for (int i = 0; i < 10 * 60 && !career().Fail_Panel->activeInHierarchy(); ++i) Frames(1);
  ASSERT_TRUE(career().Fail_Panel->activeInHierarchy());
  career().Korv_Player->transform().set_rotation(engine::Euler(0, 0, 180));  // on its roof
  // Released so that the held pedal does not carry the revived truck away during the wait below.
  career().Gas->isPressing = false;

  ASSERT_TRUE(testing_support::Tap(world, "ReviveBtn"));
  WatchRewardedVideo();
  ASSERT_TRUE(career().Korv_Player->activeSelf());
  EXPECT_FALSE(career().Fail_Panel->activeInHierarchy());
  EXPECT_TRUE(career().Panels_Canvas->activeSelf());
  EXPECT_EQ(career().ResetChance, 3);
  EXPECT_TRUE(GameplayMusic());
  EXPECT_FALSE(RewardPanelShown());
  // Gives physics time to act, so the checks below hold for a truck that has settled and has not
  // failed again.
  Seconds(3.0);
  const engine::Transform& truck = career().Korv_Player->transform();
  EXPECT_NEAR(truck.position().x, spawn.x, 0.5f);
  EXPECT_LT(truck.position().z, spawn.z + 10.0f);
  // An up vector with y above 0.95 leans less than about 18 degrees from the vertical.
  EXPECT_GT(truck.up().y, 0.95f);
  EXPECT_FALSE(career().Fail_Panel->activeInHierarchy());
  EXPECT_FALSE(Truck()->Rigid()->isKinematic());
  EXPECT_TRUE(career().ResetButton->interactable());
}

TEST_F(CareerLevelEnd, WithoutTheAdsManagerTheVideoButtonsDoNothing) {
  PlayCareer(0);
  career().LevelFailed();
  // Cleared after the level has started and failed, so that the two button calls are what meets
  // the null instance.
  game::AdsManager::instance = nullptr;
  career().ReviveBtn();
  career().DoubleRewardButton();
  EXPECT_FALSE(RewardPanelShown());
  EXPECT_TRUE(career().Fail_Panel->activeInHierarchy());
}

}  // namespace
