/*
 * The tests call the controller's pick-up methods directly, without driving to any object, and
 * read the counter text, the time scale and the completion flag. One counter runs through a level,
 * and reaching its total either completes the level or, in level 2, opens the garbage site as a
 * further step. A dustbin also starts a timed sequence that writes the time scale, and a briefing
 * or a pause can overlap with it, so several tests follow who wrote the scale last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "gameplay/modes/level_scene_fixture.h"

// What the pick-ups report to the level controller: trash bags, dustbins with their slow-motion
// moment, the garbage site and coins.

namespace {

using game::SaveData;

class CareerObjectives : public testing_support::LevelSceneTest {
 protected:
  // The scale is 1 in normal play, 0.01 in a dustbin's slow motion and 0 when play stands still.
  float Scale() { return world.time().timeScale(); }
  bool StatusShown() { return career().MissionStatus->activeSelf(); }
};

TEST_F(CareerObjectives, TheFifthBagOfLevelZeroCompletesIt) {
  PlayCareer(0);
  for (int i = 0; i < 4; ++i) career().TrashCollected();
  EXPECT_EQ(Text(career().Collection_Text), "TRASH: 4 / 5");
  EXPECT_FALSE(career().isCompleted);
  career().TrashCollected();
  EXPECT_EQ(Text(career().Collection_Text), "TRASH: 5 / 5");
  EXPECT_TRUE(career().isCompleted);
  EXPECT_TRUE(career().Confetti->activeSelf());
}

// Each dustbin: play crawls for 1.5 s, stands still for 1.2 s, the pop-up shows until 2.2 s.
TEST_F(CareerObjectives, EachDustbinOfLevelOneHasItsMomentAndTheThirdCompletes) {
  PlayCareer(1);
  for (int bin = 1; bin <= 3; ++bin) {
    SCOPED_TRACE(bin);
    // Pressed beforehand so that the check below shows the dustbin letting go of the pedal.
    career().Gas->isPressing = true;
    Dustbin();
    EXPECT_EQ(Text(career().Collection_Text), "DUSTBIN: " + std::to_string(bin) + " / 3");
    EXPECT_FLOAT_EQ(Scale(), 0.01f);
    EXPECT_TRUE(StatusShown());
    EXPECT_FALSE(career().Gas->isPressing);
    // The sequence advances although play is slowed or frozen, so it does not depend on scaled
    // time. The waits add up to points on both sides of each change: 1.45 and 1.55, 2.1 and 2.25,
    // 2.65 and 2.75 s.
    Seconds(1.45);
    EXPECT_FLOAT_EQ(Scale(), 0.01f);
    Seconds(0.1);  // 1.55 s
    EXPECT_EQ(Scale(), 0.0f);
    Seconds(0.55);  // 2.1 s
    EXPECT_TRUE(StatusShown());
    Seconds(0.15);  // 2.25 s
    EXPECT_FALSE(StatusShown());
    Seconds(0.4);  // 2.65 s
    EXPECT_EQ(Scale(), 0.0f);
    Seconds(0.1);  // 2.75 s
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(career().isCompleted, bin == 3);
  }
}

TEST_F(CareerObjectives, LevelTwosThirdDustbinOpensTheSiteAndTheSiteCompletesIt) {
  PlayCareer(2);
  const int before = InterstitialRequests();
  career().ObjectiveOk();
  EXPECT_EQ(InterstitialRequests() - before, 0);  // the start briefing asks for none
  for (int bin = 0; bin < 2; ++bin) {
    Dustbin();
    // Outlasts the 2.7 s of the sequence, so the next dustbin starts from normal play.
    Seconds(2.8);
  }
  auto site = career().WasteSiteParkingPoint[0];
  auto part1 = career().LevelPart1ParkingPoint[0];
  EXPECT_FALSE(site->activeSelf());
  EXPECT_TRUE(part1->activeSelf());
  // The count and the arrival at the bin are reported separately here, so that the new briefing
  // can be checked before the slow motion begins.
  career().GarbageCollected();
  EXPECT_EQ(Text(career().Collection_Text), "SITE: 0 / 1");
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_TRUE(site->activeSelf());
  EXPECT_FALSE(part1->activeSelf());
  EXPECT_TRUE(career().Objective_Panel->activeSelf());
  EXPECT_EQ(Text(career().Objective_Text), "THROW GARBAGE AT GARBAGE SITE.");
  EXPECT_EQ(Text(career().Description_Text), "THROW GARBAGE AT GARBAGE SITE");
  career().DustbinReached();
  // The moment runs over the briefing: 0.01 at once, 0 at 1.5 s, 1 at 2.7 s, and no pop-up.
  EXPECT_FLOAT_EQ(Scale(), 0.01f);
  EXPECT_FALSE(StatusShown());
  Seconds(1.0);
  career().ObjectiveOk();  // closed early: play runs at once
  EXPECT_EQ(Scale(), 1.0f);
  // Closing the second briefing asks for an interstitial, unlike closing the first.
  EXPECT_EQ(InterstitialRequests() - before, 1);
  // Closing the briefing has not cancelled the sequence: 1.6 s after the dustbin it has written 0
  // again, and at 2.8 s it has put back 1.
  Seconds(0.6);
  EXPECT_EQ(Scale(), 0.0f);
  Seconds(1.2);
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(StatusShown());
  EXPECT_FALSE(career().isCompleted);
  career().GarbageCollected();
  // The counter began again at 0 for the site, so one delivery completes the level although the
  // text shows the dustbins' total of 3.
  EXPECT_EQ(Text(career().Collection_Text), "DUSTBIN: 1 / 3");
  EXPECT_TRUE(career().isCompleted);
}

TEST_F(CareerObjectives, ADustbinInATrashLevelCountsOnTheSameCounterButCompletesNothing) {
  PlayCareer(0);
  for (int i = 0; i < 4; ++i) career().TrashCollected();
  // Four bags and one dustbin make 5 of 5, but the total completes a trash level only when a bag
  // is reported.
  career().GarbageCollected();
  EXPECT_EQ(Text(career().Collection_Text), "DUSTBIN: 5 / 5");
  EXPECT_FALSE(career().isCompleted);
  career().TrashCollected();
  EXPECT_EQ(Text(career().Collection_Text), "TRASH: 6 / 5");
  // The sixth count is past the total of 5 and still completes, so the test for the end is not one
  // for equality.
  EXPECT_TRUE(career().isCompleted);
}

// A pause taken during the moment stays a pause; the moment's own writes wait for the resume.
TEST_F(CareerObjectives, TheDustbinMomentDoesNotUnpauseAPausedLevel) {
  PlayCareer(1);
  Dustbin();
  Seconds(0.5);
  career().PauseBtn();
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  // By now 3.5 s have gone since the dustbin, past the moment at which the sequence would have set
  // the scale to 1.
  Seconds(3.0);
  EXPECT_EQ(Scale(), 0.0f);
  EXPECT_FALSE(StatusShown());
  career().ResumeBtn();
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  // A new dustbin after the resume must run through and end in normal play, with nothing left over
  // from the interrupted one.
  Dustbin();
  Seconds(2.8);
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(CareerObjectives, TwoCoinsWithinTheirPopUpPayTwentyAndThePopUpGoesWithTheFirst) {
  SaveData::Coins = 500;
  PlayCareer(0);
  career().CoinCollect();
  EXPECT_TRUE(career().CoinPick->activeSelf());
  Seconds(1.0);
  career().CoinCollect();
  EXPECT_EQ(career().coins, 20);
  EXPECT_EQ(SaveData::Coins.Get(), 520);
  EXPECT_EQ(Text(career().Coins_Text), "20");
  // The first coin is 1.55 s old and the second 0.55 s; the pop-up is gone, so the second coin did
  // not prolong it.
  Seconds(0.55);
  EXPECT_FALSE(career().CoinPick->activeSelf());
  Seconds(2.0);
  EXPECT_FALSE(career().CoinPick->activeSelf());
  career().CoinCollect();
  EXPECT_TRUE(career().CoinPick->activeSelf());
}

}  // namespace
