/*
 * Each test stores a level, a truck and sometimes a control scheme, lets the scene start, and
 * compares the running controller with the level tables. The stored values must be in place before
 * the scene loads, because start-up reads them once and then builds the level in timed steps. Most
 * tests begin after those steps are over; one loads the scene itself and watches them arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/modes/level_scene_fixture.h"
#include "platform/vehicle/settings.h"
#include "scenes/tables/career_levels.h"

// The level scenes' start-up: the stored level and truck, the briefing, the truck at its spawn
// point, the control scheme and the start events, on the scenes as the game builds them.

namespace {

using engine::FindShown;
using game::SaveData;
using testing::ElementsAre;

class CareerStart : public testing_support::LevelSceneTest {};

TEST_F(CareerStart, StoredLevelsTenToNineteenPlayTheContentsOfZeroToNine) {
  struct Case {
    int stored, played;
    const char* counter;
  };
  // Ten is taken off the upper half, so 12 plays as 2 and 10 as 0, while 9 and 5 stay as they are.
  for (const Case c : {Case{12, 2, "DUSTBIN: 0 / 3"}, Case{9, 9, "TRASH: 0 / 6"},
                       Case{5, 5, "DUSTBIN: 0 / 4"}, Case{10, 0, "TRASH: 0 / 5"}}) {
    SCOPED_TRACE(c.stored);
    PlayCareer(c.stored);
    // Start-up also writes the played number back, so later readers of the saved level see 2 and
    // not 12.
    EXPECT_EQ(SaveData::CurrentLevel.Get(), c.played);
    // Goes through the whole list, so a second level left active by mistake is found too.
    for (int level = 0; level < game::tables::kLevelCount; ++level)
      EXPECT_EQ(career().Levels[level]->activeSelf(), level == c.played) << level;
    EXPECT_EQ(Text(career().Collection_Text), c.counter);
    EXPECT_EQ(Text(career().Objective_Text), game::tables::kCareerLevels[c.played].sentence);
    EXPECT_EQ(Text(career().Description_Text), game::tables::kCareerLevels[c.played].sentence);
    EXPECT_EQ(Text(career().Title_Text), "TRASH COLLECTION");
    EXPECT_EQ(Warnings(), 0);
  }
}

TEST_F(CareerStart, StepsComeAFifthOfASecondApartAndPlayRunsBehindTheBriefing) {
  SaveData::CurrentCar = 3;
  game::SaveData::CurrentMode = 0;
  SaveData::CurrentLevel = 1;
  // Loads the scene directly, because PlayCareer returns with the truck already in place and would
  // hide the steps in between.
  world.LoadScene(game::SceneName::CareerMode);
  Frames(2);  // built, then started: step 0
  EXPECT_TRUE(career().Objective_Panel->activeSelf());
  EXPECT_FALSE(career().Timer->activeSelf());
  // Checks fall shortly after a step: the timer is there at 0.25 s, the truck at 0.45 s, and the
  // loading cover, still up at 0.75 s, is gone at 0.9 s.
  Seconds(0.25);
  EXPECT_TRUE(career().Timer->activeSelf());
  EXPECT_FALSE(career().Lives->activeSelf());
  EXPECT_FALSE(career().Korv_Player);
  Seconds(0.2);  // 0.45 s
  ASSERT_TRUE(career().Korv_Player);
  // Stored trucks count from 0 and the names from 1, so truck 3 is Truck4.
  EXPECT_EQ(career().Korv_Player->name(), "Truck4(Clone)");
  EXPECT_TRUE(career().Korv_Camera->activeSelf());
  EXPECT_TRUE(career().Korv_Canvas->activeSelf());
  EXPECT_EQ(career().hud->playerController, career().Korv_Player);
  EXPECT_TRUE(career().FakeLoading->activeSelf());
  Seconds(0.3);  // 0.75 s
  EXPECT_TRUE(career().FakeLoading->activeSelf());
  Seconds(0.15);
  EXPECT_FALSE(career().FakeLoading->activeSelf());
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_TRUE(career().Objective_Panel->activeSelf());
  EXPECT_EQ(career().DummyCarIndex, 3);
  const engine::Vector3 at = career().Korv_Player->transform().position();
  EXPECT_NEAR(at.x, game::tables::kCareerLevels[1].laneX, 0.1f);
  EXPECT_NEAR(at.z, 0.0f, 0.5f);
}

TEST_F(CareerStart, TheCareerLogsItsStartEventsAfterTheTruck) {
  PlayCareer(12, 2);
  // The list must match in full and in this order, and the level event carries the played level 2
  // instead of the stored 12.
  EXPECT_THAT(Events(),
              ElementsAre("ZR_CarSelected2", "ZR_Career_ModeStarted0", "ZR_Career_LevelStarted2"));
}

// Stored numbers are outside input: one with no entry in the scene plays as entry 0.
TEST_F(CareerStart, ALevelOrTruckWithoutAnEntryPlaysAsZeroWithOneWarningEach) {
  PlayCareer(25, 42);
  EXPECT_TRUE(career().Levels[0]->activeSelf());
  EXPECT_EQ(Text(career().Collection_Text), "TRASH: 0 / 5");
  ASSERT_TRUE(career().Korv_Player);
  EXPECT_EQ(career().Korv_Player->name(), "Truck1(Clone)");
  EXPECT_EQ(Warnings(), 2);
  EXPECT_TRUE(Logged("no level 25"));
  EXPECT_TRUE(Logged("no truck 42"));
  // Unlike a level from 10 to 19, an unknown number is not rewritten; level 0 is played and 25
  // stays stored.
  EXPECT_EQ(SaveData::CurrentLevel.Get(), 25);
  career().TrashCollected();
  EXPECT_EQ(Text(career().Collection_Text), "TRASH: 1 / 5");
  // Play goes on with the entry chosen at the start, so a collected bag brings no further warning.
  EXPECT_EQ(Warnings(), 2);
  // A negative number falls back to level 0 just as one that is too large.
  PlayCareer(-3);
  EXPECT_TRUE(career().Levels[0]->activeSelf());
}

TEST_F(CareerStart, TheStoredControlSchemeGoesToTheDrivingControls) {
  struct Case {
    int stored;
    vehicle::ControlScheme scheme;
  };
  // The order of the cases matters: 7 names no scheme, so the steering wheel set by the case
  // before it remains in the settings.
  for (const Case c :
       {Case{1, vehicle::ControlScheme::Tilt}, Case{2, vehicle::ControlScheme::SteeringWheel},
        Case{7, vehicle::ControlScheme::SteeringWheel},  // unchanged
        Case{0, vehicle::ControlScheme::TouchButtons}}) {
    SCOPED_TRACE(c.stored);
    SaveData::Control = c.stored;
    PlayCareer(0);
    EXPECT_EQ(vehicle::Settings::controlScheme(), c.scheme);
  }
}

TEST_F(CareerStart, TheClockShowsWholeMinutesAndSecondsOfPlay) {
  PlayCareer(0);
  struct Case {
    float seconds;
    const char* shown;
  };
  // Seconds are cut off, not rounded, so 59.9 shows 00:59. Minutes are not folded into hours, so
  // 6000 s shows 100:00.
  for (const Case c : {Case{59.9f, "00:59"}, Case{60.0f, "01:00"}, Case{6000.0f, "100:00"}}) {
    career().currentTime = c.seconds;
    career().UpdateTimerDisplay();
    EXPECT_EQ(Text(career().Timer_Text), c.shown);
  }
  // It runs on scaled time: still at scale 0, slowed in slow motion.
  career().currentTime = 0.0f;
  world.time().set_timeScale(0.0f);
  Seconds(5.0);
  EXPECT_EQ(Text(career().Timer_Text), "00:00");
  world.time().set_timeScale(1.0f);
  // The extra 0.05 s carries the clock surely past the second whole second.
  Seconds(2.05);
  EXPECT_EQ(Text(career().Timer_Text), "00:02");
}

TEST_F(CareerStart, TheStuntSceneShowsNoLevelAndLogsOnlyTheTruck) {
  // The arguments are the mode, the level and the truck; the level number also picks the spawn
  // entry compared below.
  Play(2, 4, 1);
  EXPECT_TRUE(career().Levels.empty());
  EXPECT_THAT(Events(), ElementsAre("ZR_CarSelected1"));
  ASSERT_TRUE(career().Korv_Player);
  const auto& spawn = game::tables::kStuntLevels[4];
  const engine::Vector3 at = career().Korv_Player->transform().position();
  EXPECT_NEAR(at.x, spawn.x, 0.1f);
  // The tolerance is wider along z than along x, which leaves room for a little rolling once the
  // truck is set down.
  EXPECT_NEAR(at.z, spawn.z, 0.5f);
  EXPECT_EQ(Text(career().Collection_Text), "DUSTBIN: 0 / 3");
  EXPECT_EQ(Warnings(), 0);
}

}  // namespace
