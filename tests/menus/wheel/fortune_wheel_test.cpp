/*
 * Plays the wheel of fortune in the real main menu: a spin from the click to the prize panel, the
 * prizes, the videos that buy a spin or a doubling, and the free-spin countdown. A click draws a
 * stop offset and stores it under "RadomValue"; the disc turns to that offset, and the slice
 * there, offset modulo 8, is paid when the panel opens. Spins are counted in the stored
 * "SpinAvail", which the tests set to choose between a paid click and the video question. Prize
 * tests skip the turning by setting _selectReward and calling GivePrize.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/device.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "menus/wheel/prize_table.h"
#include "menus/wheel/timer_for_spin.h"
#include "menus/wheel/wheel_game.h"
#include "scenes/tables/wheel_slices.h"
#include "services/ads_manager.h"

namespace {

using game::Brisvane::TimerForSpin;
using testing_support::Tap;
using testing_support::TextOf;

class Wheel : public testing_support::WheelGame {
 protected:
  float DiscAngle() { return wheel().wheelToRotate->transform().eulerAngles().z; }
  // The resting angle of a stop offset, in 0..360.
  float RestingAngle(int offset) {
    // Offsets can pass a full turn: with 45 degrees a slice, offset 10 is 450 degrees and rests at
    // 90, the same place as offset 2.
    return std::fmod(wheel().anglePerReward * static_cast<float>(offset), 360.0f);
  }
  // The menu's coin text, hidden behind the wheel.
  std::string CoinsText() { return TextBehind("coinsText"); }
  void ClosePrize() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Tap(world, "closeCollectpanelbtn"));
    ASSERT_FALSE(Shown("RewPanel"));
  }
};

TEST_F(Wheel, AStoredSpinTurnsTheDiscAndPaysTheSliceUnderThePointer) {
  ASSERT_EQ(Spins(), 1);
  EXPECT_EQ(TextOf(world, "remainigs"), "Remaining Spins :1");
  EXPECT_TRUE(Shown("SimpleSpin"));
  EXPECT_FALSE(Shown("Ad"));
  EXPECT_FALSE(Shown("timerText"));

  ASSERT_TRUE(Tap(world, "spinButton"));
  // The spin is spent at the click and not at the prize, so the count is already 0 while the disc
  // turns.
  EXPECT_EQ(Spins(), 0);
  EXPECT_FALSE(wheel().spinButton->interactable());
  EXPECT_FALSE(Shown("Spin1/BackBtn"));
  EXPECT_TRUE(Shown("timerText"));
  // The stop is drawn and stored at the click, so the test knows the result before the disc gets
  // there.
  const int offset = prefs().GetInt("RadomValue");
  EXPECT_NE(offset, 0);  // a fresh install's first spin never stops at 0
  // The mark changes only once the prize is given.
  Seconds(1.0);
  EXPECT_TRUE(wheel().spinning);
  EXPECT_TRUE(Shown("SimpleSpin"));
  EXPECT_NE(TextOf(world, "selectedText"), "");

  // duration, then 2.5 s of particles, then the panel.
  const double spinSeconds = config().duration + 2.5;
  // One second has already run, so this stops 0.1 s before the panel is due, and the 0.2 s below
  // end 0.1 s after it.
  Seconds(spinSeconds - 1.0 - 0.1);
  EXPECT_FALSE(Shown("RewPanel"));
  EXPECT_TRUE(Shown("winParticles"));
  Seconds(0.2);
  ASSERT_TRUE(Shown("RewPanel"));
  EXPECT_FALSE(wheel().spinning);
  // The 0.01 on both sides guards the wrap at 360: a disc resting at 359.999 where 0 is expected
  // becomes 0.009 after the modulo and matches 0.01, where the plain angles would be almost a full
  // turn apart.
  EXPECT_NEAR(std::fmod(DiscAngle() + 0.01f, 360.0f), RestingAngle(offset) + 0.01f, 0.05f);
  const int slice = offset % 8;
  EXPECT_EQ(wheel().SelectedReward(), slice);
  EXPECT_TRUE(wheel().spinButton->interactable());
  EXPECT_TRUE(Shown("Spin1/BackBtn"));
  // The free-spin slice stores the next spin; any other leaves the video mark.
  EXPECT_EQ(Spins(), slice == 5 ? 1 : 0);
  EXPECT_EQ(Shown("Ad"), slice != 5);
  EXPECT_EQ(Shown("SimpleSpin"), slice == 5);
  EXPECT_EQ(TextOf(world, "remainigs"), "Remaining Spins :" + std::to_string(Spins()));
  EXPECT_EQ(wheel().RewImage->sprite, config().AllReward[static_cast<size_t>(slice)]);
}

TEST_F(Wheel, EverySpinRestsWhereItsOffsetSaysAndNeverOnTheLastOffset) {
  std::set<int> offsets;
  int last = prefs().GetInt("RadomValue");
  for (int spin = 0; spin < 12; ++spin) {
    // A stored spin is put back for each round, so no click ends in the video question.
    prefs().SetInt("SpinAvail", 1);
    ASSERT_TRUE(Tap(world, "spinButton"));
    const int offset = prefs().GetInt("RadomValue");
    // Only the offset may not repeat. The slice still can, as offsets 2 and 10 both rest on slice
    // 2.
    EXPECT_NE(offset, last);
    EXPECT_GE(offset, 0);
    EXPECT_LE(offset, 10);
    ASSERT_TRUE(SpinToThePrize());
    EXPECT_EQ(wheel().SelectedReward(), offset % 8) << "offset " << offset;
    offsets.insert(offset);
    last = offset;
    ClosePrize();
  }
  // At least five of the eleven possible offsets must turn up, which rules out a wheel that swings
  // between a few stops.
  EXPECT_GT(offsets.size(), 4u);
}

TEST_F(Wheel, WithNoStoredSpinAVideoPaysForTheSpinAndTheCloseButtonWaitsForThePrize) {
  prefs().SetInt("SpinAvail", 0);
  ASSERT_TRUE(Tap(world, "spinButton"));
  ASSERT_TRUE(QuestionShown());
  EXPECT_EQ(Question(), "WOULD YOU LIKE TO GET SPIN?");
  // While the question is open nothing has been paid yet, so the way out stays on screen.
  EXPECT_TRUE(Shown("Spin1/BackBtn"));
  WatchVideo();
  EXPECT_FALSE(QuestionShown());
  // Time must run at its normal rate once the question is answered, for the spin that follows.
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_TRUE(wheel().spinning);
  EXPECT_EQ(Spins(), 0);
  // Closing the panel now would end the spin and lose what the video paid for.
  EXPECT_FALSE(Shown("Spin1/BackBtn"));
  ASSERT_TRUE(SpinToThePrize());
  EXPECT_TRUE(Shown("Spin1/BackBtn"));
  EXPECT_TRUE(wheel().spinButton->interactable());
}

TEST_F(Wheel, AClickWhileTheWheelTurnsSpendsNothing) {
  // Two spins are stored so that a second click would have one to spend: the first leaves 1, and 1
  // must still be there after the second.
  prefs().SetInt("SpinAvail", 2);
  ASSERT_TRUE(Tap(world, "spinButton"));
  Seconds(0.5);
  // The free-spin timer can make the button usable mid-spin.
  wheel().spinButton->set_interactable(true);
  ASSERT_TRUE(Tap(world, "spinButton"));
  EXPECT_EQ(Spins(), 1);
  // With nothing stored, a click normally brings up the video question. During a spin it must not,
  // or the player would watch a video for nothing.
  prefs().SetInt("SpinAvail", 0);
  ASSERT_TRUE(Tap(world, "spinButton"));
  EXPECT_FALSE(QuestionShown());
  ASSERT_TRUE(SpinToThePrize());
  EXPECT_EQ(AdCalls("rewarded.Show"), 0);
}

TEST_F(Wheel, WithoutTheAdsManagerOnlyAStoredSpinWorks) {
  world.Destroy(engine::Ref<engine::GameObject>(&game::AdsManager::instance->gameObject()));
  Frames(1);
  prefs().SetInt("SpinAvail", 0);
  // Hidden beforehand, so that finding it active after the click proves the click brought it back.
  wheel().NothanksBtn->SetActive(false);
  ASSERT_TRUE(Tap(world, "spinButton"));
  EXPECT_FALSE(QuestionShown());
  EXPECT_FALSE(wheel().spinning);
  EXPECT_TRUE(wheel().NothanksBtn->activeSelf());
  prefs().SetInt("SpinAvail", 1);
  ASSERT_TRUE(Tap(world, "spinButton"));
  EXPECT_TRUE(wheel().spinning);
}

// The prize table, slice by slice, and what the doubling video adds on top.
TEST_F(Wheel, EachSlicePaysItsPrizeAndTheDoublingAddsTwiceAsMuchAgain) {
  struct Case {
    int slice;
    int coins, spins;  // paid with the prize
    const char* text;
    bool offersDouble, offersRetry;  // the buttons the panel shows
    int doubledCoins, doubledSpins;  // added by the doubling
    const char* doubledText;
  };
  const Case cases[] = {
      {0, 200, 0, "CONGRATULATIONS YOU WON 200", true, false, 400, 0,
       "CONGRATULATIONS YOU WON 400"},
      {1, 2500, 0, "CONGRATULATIONS YOU WON 2500", true, false, 5000, 0,
       "CONGRATULATIONS YOU WON 5000"},
      {2, 2000, 0, "CONGRATULATIONS YOU WON 2000", true, false, 4000, 0,
       "CONGRATULATIONS YOU WON 4000"},
      {3, 0, 0, "BETTER LUCK NEXT TIME DUCk", false, true, 0, 0, "CONGRATULATIONS YOU WON DUCK"},
      {4, 1500, 0, "CONGRATULATIONS YOU WON 1500", true, false, 3000, 0,
       "CONGRATULATIONS YOU WON 3000"},
      {5, 0, 1, "CONGRATULATIONS YOU WON Free Spin", true, false, 0, 1,
       "CONGRATULATIONS YOU WON Free Spin"},
      {6, 1000, 0, "CONGRATULATIONS YOU WON 1000", true, false, 2000, 0,
       "CONGRATULATIONS YOU WON 2000"},
      {7, 500, 0, "CONGRATULATIONS YOU WON 500", true, false, 1000, 0,
       "CONGRATULATIONS YOU WON 1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slice);
    game::SaveData::Coins = 0;
    // Coins and spins restart at zero for each slice, so the table can hold plain totals instead
    // of differences.
    prefs().SetInt("SpinAvail", 0);
    wheel().RewardBtn->SetActive(true);  // as an earlier coin prize leaves it
    // The field is written directly because set_SelectedReward does more than store the number: it
    // also limits it to the slices and updates the display.
    wheel()._selectReward = c.slice;
    wheel().GivePrize();
    EXPECT_EQ(game::SaveData::Coins.Get(), c.coins);
    EXPECT_EQ(CoinsText(), std::to_string(c.coins));
    EXPECT_EQ(Spins(), c.spins);
    EXPECT_EQ(TextOf(world, "RewText"), c.text);
    EXPECT_EQ(Shown("RewardBtn"), c.offersDouble);
    EXPECT_EQ(Shown("TryAgainBtn"), c.offersRetry);
    EXPECT_TRUE(Shown("closeCollectpanelbtn"));

    // Called as if the video had been watched, even for slice 3, whose panel offers no doubling.
    // The prize stays and twice its coins come on top, so slice 1 ends at 2500 + 5000 = 7500,
    // while the free-spin slice gains one more spin and not two.
    wheel()._2xRewardAfterAd();
    EXPECT_EQ(game::SaveData::Coins.Get(), c.coins + c.doubledCoins);
    EXPECT_EQ(Spins(), c.spins + c.doubledSpins);
    EXPECT_EQ(TextOf(world, "RewText"), c.doubledText);
    EXPECT_FALSE(Shown("RewardBtn"));
    // The doubling also clears the selection, so the slice just paid does not stay selected.
    EXPECT_EQ(wheel().SelectedReward(), 0);
    EXPECT_EQ(TextOf(world, "selectedText"), "");
    EXPECT_TRUE(Shown("RewPanel"));
    ClosePrize();
  }
  // Past the table nothing is paid and the message stays.
  game::SaveData::Coins = 0;
  // One past the last slice. The setter would bring it back to 7, so only a direct write can reach
  // this case.
  wheel()._selectReward = 8;
  wheel().RewardCheck();
  EXPECT_EQ(game::SaveData::Coins.Get(), 0);
}

// While the disc turns, the slice under the pointer is named as the slices are labelled; the
// free-spin slice by name, since its number is not a prize.
TEST_F(Wheel, TheSliceUnderThePointerIsNamedWhileTheDiscTurns) {
  struct Case {
    int slice;
    const char* text;
    bool freeSpin;
  };
  // Slice 7 comes after the free-spin slice on purpose: it shows that freeSpin is cleared again
  // and does not stay set once the pointer has moved on.
  const Case cases[] = {{0, "200", false},
                        {1, "2,500", false},
                        {3, "0", false},
                        {5, "Free Spin", true},
                        {7, "500", false}};
  // The setter names the slice only while this flag is set, so the test raises it without turning
  // the disc.
  wheel().spinning = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slice);
    wheel().set_SelectedReward(c.slice);
    EXPECT_EQ(TextOf(world, "selectedText"), c.text);
    EXPECT_EQ(wheel().freeSpin, c.freeSpin);
    EXPECT_EQ(wheel().Selectedimage->sprite, config().AllReward[static_cast<size_t>(c.slice)]);
  }
  wheel().spinning = false;
  // On a standing wheel the same call leaves the name empty.
  wheel().set_SelectedReward(5);
  EXPECT_EQ(TextOf(world, "selectedText"), "");
}

TEST_F(Wheel, TheDoublingIsOfferedByVideoAndLeavesThePanelOpen) {
  game::SaveData::Coins = 0;
  wheel()._selectReward = 1;
  wheel().GivePrize();
  ASSERT_TRUE(Tap(world, "RewardBtn"));
  EXPECT_EQ(Question(), "WOULD YOU LIKE TO GET 2X COINS?");
  WatchVideo();
  // The prize of 2500 was paid when the panel opened and the video adds 5000.
  EXPECT_EQ(game::SaveData::Coins.Get(), 7500);
  EXPECT_FALSE(QuestionShown());
  EXPECT_TRUE(Shown("RewPanel"));
  EXPECT_EQ(CoinsText(), "7500");
}

TEST_F(Wheel, TryAgainClosesTheEmptyPrizeAndSpinsAtOnce) {
  // Slice 3 pays nothing and is the one whose panel offers another try.
  wheel()._selectReward = 3;
  wheel().GivePrize();
  prefs().SetInt("SpinAvail", 0);
  ASSERT_TRUE(Tap(world, "TryAgainBtn"));
  EXPECT_EQ(Question(), "WOULD YOU LIKE TO TRY AGAIN SPIN?");
  WatchVideo();
  EXPECT_FALSE(Shown("RewPanel"));
  EXPECT_FALSE(QuestionShown());
  EXPECT_TRUE(wheel().spinning);
  EXPECT_EQ(Spins(), 0);  // the spin it bought is spent on this turn
  ASSERT_TRUE(SpinToThePrize());
}

TEST_F(Wheel, CollectingACoinPrizeShowsTheCoinsThenClosesAfterASecond) {
  wheel()._selectReward = 0;
  wheel().GivePrize();
  EXPECT_FALSE(Shown("CoinsAnim"));
  ASSERT_TRUE(Tap(world, "NothanksBtn"));
  EXPECT_TRUE(Shown("CoinsAnim"));
  EXPECT_TRUE(Shown("RewPanel"));
  // The two waits stand on either side of the one-second delay, at 0.9 s and 1.1 s.
  Seconds(0.9);
  EXPECT_TRUE(Shown("RewPanel"));
  Seconds(0.2);
  EXPECT_FALSE(Shown("RewPanel"));
}

TEST_F(Wheel, WithoutACoinDisplayTheRewardsStillCloseTheQuestion) {
  // The rewards refresh this display after paying. With it gone, both payments must still count,
  // 2000 and then 4000, and the steps after the refresh must still run.
  wheel().updateCoins.reset();
  wheel()._selectReward = 2;
  wheel().GivePrize();
  ASSERT_TRUE(Tap(world, "RewardBtn"));
  WatchVideo();
  EXPECT_FALSE(QuestionShown());
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  // The test does not set the coins itself, so the total relies on a fresh store holding none.
  EXPECT_EQ(game::SaveData::Coins.Get(), 6000);
}

TEST_F(Wheel, GoingToTheBackgroundOrQuittingFlushesTheStore) {
  const int saves = prefs().saveCount();
  world.SetApplicationPaused(true);
  EXPECT_GT(prefs().saveCount(), saves);
  const int paused = prefs().saveCount();
  world.SetApplicationPaused(false);
  // Coming back must not save again; only leaving and quitting do.
  EXPECT_EQ(prefs().saveCount(), paused);
  world.Quit();
  EXPECT_GT(prefs().saveCount(), paused);
}

TEST_F(Wheel, ANewVisitHasANewWheel) {
  auto first = game::Brisvane::FortuneWheel::Instance();
  world.LoadScene("MainMenu");
  ASSERT_TRUE(RunUntilScene("MainMenu", 1.0));
  auto second = game::Brisvane::FortuneWheel::Instance();
  // The reference does not keep the old wheel alive: it reads as empty once the scene that owned
  // it is gone.
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  EXPECT_TRUE(Tap(world, "spinButton"));
  EXPECT_TRUE(second->spinning);
}

TEST_F(Wheel, EachCoinSliceShowsWhatItPays) {
  // Three sources have to agree on each slice: the scene's table, the wheel's settings with the
  // label drawn from them, and the prize table that does the paying. A prize changed in just one
  // of them fails here.
  const auto& slices = game::tables::kWheelSlices;
  ASSERT_EQ(config().prizes.size(), slices.size());
  for (size_t k = 0; k < slices.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(config().prizes[k], slices[k].prize);
    EXPECT_EQ(config().AllReward[k].name, slices[k].picture);
    EXPECT_EQ(TextOf(world, "Slice" + std::to_string(k) + "/valueText"),
              std::to_string(slices[k].prize));
    const auto prize = game::Brisvane::PrizeOf(static_cast<int>(k));
    ASSERT_TRUE(prize);
    // Only coin slices are compared, as the number on another kind of slice is not what it pays.
    if (prize->kind == game::Brisvane::SlicePrize::Kind::Coins) {
      EXPECT_EQ(prize->coins, slices[k].prize);
    }
  }
}

TEST_F(Wheel, ADayAfterItsStartTheCountdownFreesTheSpinButton) {
  ASSERT_TRUE(Tap(world, "spinButton"));
  ASSERT_TRUE(SpinToThePrize());
  ClosePrize();
  // Disabled by hand, because the finished spin left the button usable and the countdown's own
  // effect would not show.
  wheel().spinButton->set_interactable(false);
  engine::Device::Of(world).clock().Move(engine::TimeSpan(24, 0, 0));
  Frames(1);
  EXPECT_EQ(TextOf(world, "timerText"), "One Free Spin Available");
  EXPECT_FALSE(Shown("timer4Spin"));
  EXPECT_TRUE(TimerForSpin::isSpinActivated);
  EXPECT_TRUE(wheel().spinButton->interactable());
  // The spin is paid like any other: here by a video, and it clears the flag.
  prefs().SetInt("SpinAvail", 0);
  ASSERT_TRUE(Tap(world, "spinButton"));
  WatchVideo();
  EXPECT_TRUE(wheel().spinning);
  EXPECT_FALSE(TimerForSpin::isSpinActivated);
}

}  // namespace
