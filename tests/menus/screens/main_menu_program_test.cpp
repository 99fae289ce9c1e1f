/*
 * Launches the whole program twice on one data folder, each time with a script of taps and
 * expectations, to show that a saved profile outlives the process. The first run fills in the form
 * and quits; the second must find the wheel open instead. Exit codes report whether the scripts
 * held, and the event log is read afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::RunTruckgame;
using testing_support::TempDir;

// Matches may overlap because the search resumes one character on: "aa" occurs twice in "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The profile is the player's own: once saved it survives quitting, and the next launch on the
// same data folder goes past the form to the wheel.
TEST(MainMenuProgram, TheProfileSavedInOneRunIsThereAfterARelaunch) {
  TempDir dir;
  const auto data = dir.path() / "data";
  const auto first = RunTruckgame(data,
                                  "tap AcceptBtn\n"
                                  "until scene MainMenu 10\n"
                                  "until shown Profile 1\n"
                                  "expect hidden Spin1\n"
                                  "type nameInputField Ann <3\n"
                                  "type ageInputField 12\n"
                                  "tap Save\n"
                                  "expect hidden Profile\n"
                                  "expect shown Spin1\n"
                                  "quit\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;

  // The last line expects a scene that is not there, so exit code 0 shows that ExitBtn ended the
  // run before the script got to it.
  const auto second = RunTruckgame(data,
                                   "until scene MainMenu 10\n"
                                   "until shown Spin1 1\n"
                                   "expect hidden Profile\n"
                                   "expect pref SpinAvail 1\n"
                                   "expect pref PlayerAge 12\n"
                                   "tap Spin1/BackBtn\n"
                                   "until text PlayerName Ann <3 1\n"
                                   "tap ExitBtn\n"
                                   "expect scene NotReachedAfterExit\n");
  EXPECT_EQ(second.exitCode, 0) << second.output;
  std::ifstream events(data / "events.jsonl");
  std::stringstream all;
  all << events.rdbuf();
  // One start per launch gives 2, which also shows that the second run keeps the first run's
  // events.
  EXPECT_EQ(Count(all.str(), "ZR_MainMenuStarted"), 2);
}

}  // namespace
