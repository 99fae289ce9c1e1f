/*
 * Launches the game twice as a separate program on one temporary data folder, driving each run
 * with a script of taps, waits and expectations, and passes only if both runs exit with code 0.
 */
#include <gtest/gtest.h>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::RunTruckgame;
using testing_support::TempDir;

// The day streak and the video ladder are the player's: quitting keeps both, and the next launch
// on the same data folder goes on from them.
TEST(RewardsProgram, TheStreakAndTheLadderSurviveARelaunch) {
  TempDir dir;
  const auto data = dir.path() / "data";
  // The first run goes through a new player's steps, claims one day and watches one video, then
  // quits with both rewards taken.
  const auto first = RunTruckgame(data,
                                  "tap AcceptBtn\n"
                                  "until scene MainMenu 10\n"
                                  "type nameInputField Ann\n"
                                  "tap Save\n"
                                  "tap Spin1/BackBtn\n"
                                  "tap DailyRewardBtn\n"
                                  "tap buttonClaim\n"
                                  "tap buttonCloseWindow\n"
                                  "tap VideoCoinsBtn\n"
                                  "wait 1\n"
                                  "tap ShowReward1\n"
                                  "tap YesButton\n"
                                  "until hidden RewardCheckPanel 5\n"
                                  "quit\n");
  // A failed first run ends the test here with its output, since the second would have no progress
  // to look for.
  ASSERT_EQ(first.exitCode, 0) << first.output;

  // No AcceptBtn tap or name is needed this time. The 300 coins are the 200 of the ladder's first
  // step plus 100 from the claimed day. The claimed day now offers buttonClose, and the glow has
  // moved to the second video.
  const auto second = RunTruckgame(data,
                                   "until scene MainMenu 10\n"
                                   "expect pref LastReward 1\n"
                                   "expect pref VideoReward 1\n"
                                   "expect pref Coins 300\n"
                                   "tap Spin1/BackBtn\n"
                                   "expect hidden dailyReward\n"
                                   "tap DailyRewardBtn\n"
                                   "wait 0.1\n"
                                   "expect shown Day1/claimedCheck\n"
                                   "expect shown buttonClose\n"
                                   "tap buttonCloseWindow\n"
                                   "tap VideoCoinsBtn\n"
                                   "wait 0.1\n"
                                   "expect shown Video1/Tick\n"
                                   "expect shown Video2/Glow\n");
  EXPECT_EQ(second.exitCode, 0) << second.output;
}

}  // namespace
