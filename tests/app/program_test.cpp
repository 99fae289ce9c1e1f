#include <gtest/gtest.h>

#include <sched.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/program.h"
#include "engine/date_time.h"
#include "engine/prefs_sqlite.h"
#include "engine/world.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::RunTruckgame;
using testing_support::TempDir;

// Polls (without sleeping on a timer) until another process holds the folder's lock.
void ProgramRunUntilLocked(const std::filesystem::path& data) {
  const std::string probe = "flock -n '" + (data / "data.lock").string() + "' true";
  for (int i = 0; i < 200000; ++i) {
    if (std::filesystem::exists(data / "data.lock") && std::system(probe.c_str()) != 0) return;
    sched_yield();
  }
}

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The tour runs with its own settings, which choose the phone jobs it meets.
TEST(Program, TheTourRunsClean) {
  TempDir dir;
  const std::filesystem::path scripts = std::filesystem::path(TRUCK_SOURCE_DIR) / "scripts";
  std::filesystem::create_directories(dir.path() / "data");
  std::filesystem::copy_file(scripts / "tour.settings.json", dir.path() / "data/settings.json");
  const auto run = RunTruckgame(dir.path() / "data", ReadFile(scripts / "tour.play"), "--echo");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(Program, ExitCodesSayWhatWentWrong) {
  TempDir dir;
  testing_support::ExpectScripts(
      dir.path(),
      {
          {"expect scene Privacy\nwait 0.5\n", 0, ""},
          {"wait 1\nexpect scene MainMenu\n", 1, "line 2: expected scene MainMenu"},
          {"tap NoSuchButton\n", 1, "line 1: there is no object \"NoSuchButton\""},
          {"tap Title\n", 1, "has no button"},
          {"until scene MainMenu 2\n", 1, "line 1: timed out after 2 s"},
          {"# a comment\n\nfly away\n", 2, "line 3: unknown command \"fly\""},
          {"wait soon\n", 2, "is not a number"},
          {"move 1 0\n", 1, "line 1: there is no driver on foot in this scene"},
          {"tilt 0.5\nads nofill\nbackground\nforeground\nstate\n", 0, "coins 0"},
          // Numbers too small or too large for their type: a plain result or a parse error, never
          // a crash that would end the session before its quit saves.
          {"wait 1e-400\n", 0, ""},
          {"tilt 1e-40\n", 0, ""},
          {"move 1e-40 0\n", 1, "there is no driver on foot"},
          {"slide MusicV 1e-40\n", 1, "there is no object \"MusicV\""},
          {"expect timescale 1e-40\n", 1, "expected timescale 1e-40"},
          {"hold X 1e-310\n", 1, "there is no object \"X\""},
          {"wait 1e999\n", 2, "line 1: wait: SECONDS \"1e999\" is beyond the range of a number"},
          {"tilt -1e39\n", 2, "line 1: tilt: X \"-1e39\" is beyond the range of a number"},
          {"until scene MainMenu 1e400\n", 2, "TIMEOUT \"1e400\" is beyond the range"},
      });
}

TEST(Program, AtTheTerminalABadNumberIsAMessageAndTheSessionGoesOn) {
  TempDir dir;
  app::Options options;
  options.dataDir = dir.path() / "data";
  std::istringstream in("tilt 1e999\nwait 1e-400\nstate\nquit\n");
  std::ostringstream out, err;
  EXPECT_EQ(app::RunGame(options, in, /*interactive=*/true, out, err), app::kOk);
  EXPECT_NE(out.str().find("error: tilt: X \"1e999\" is beyond the range of a number"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("scene Privacy"), std::string::npos) << out.str();
}

// A stored name can hold anything: printed, it stays on its line and cannot drive the terminal,
// while a script still compares the real value.
TEST(Program, StoredTextIsPrintedEscapedAndComparedAsItIs) {
  TempDir dir;
  const auto data = dir.path() / "data";
  {
    engine::World world;
    ASSERT_EQ(engine::OpenPrefs(world, data), std::nullopt);
    engine::Prefs& prefs = engine::Prefs::Of(world);
    prefs.SetString("PlayerName", "Bob\nEve\x1b[31m\xff");
    prefs.SetString("PlayerAge", "1\x1b[2J");
    world.Quit();
  }
  const auto run = RunTruckgame(data, "prefs Player\nexpect pref PlayerAge 1\x1b[2J\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("PlayerName = Bob\\nEve\\e[31m\\xff\n"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("PlayerAge = 1\\e[2J\n"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
}

TEST(Program, AcceptedNoticeIsRememberedOnTheSameDataFolder) {
  TempDir dir;
  const auto data = dir.path() / "data";
  auto first = RunTruckgame(data, "tap AcceptBtn\nuntil scene MainMenu 10\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  auto second = RunTruckgame(data, "expect hidden PrivacyPanel\nuntil scene Splash 1\n");
  EXPECT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(ReadFile(data / "events.jsonl").find("ZR_SplashScreenStarted"), std::string::npos);
}

TEST(Program, NoAdIsOnScreenOrPaidForWhileTheNoticeWaits) {
  TempDir dir;
  const auto data = dir.path() / "data";
  const auto run = RunTruckgame(data, "wait 10\nlook\ntap AcceptBtn\nuntil scene Splash\nlook\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("ads on screen"), std::string::npos) << run.output;
  EXPECT_EQ(ReadFile(data / "events.jsonl").find("ad_impression"), std::string::npos);
}

TEST(Program, ASecondProcessOnTheSameFolderIsRefused) {
  TempDir dir;
  const auto data = dir.path() / "data";
  // The first game waits for commands on its input, holding the folder, until we close it.
  const std::string first =
      std::string(TRUCKGAME_BIN) + " --data '" + data.string() + "' --script - > /dev/null 2>&1";
  FILE* holder = popen(first.c_str(), "w");
  ASSERT_NE(holder, nullptr);
  fputs("expect scene Privacy\n", holder);
  fflush(holder);
  // Wait until the first game has taken the folder (its lock file exists and is held).
  ProgramRunUntilLocked(data);
  const auto second = RunTruckgame(data, "wait 0.1\n");
  pclose(holder);
  EXPECT_EQ(second.exitCode, 1) << second.output;
  EXPECT_NE(second.output.find(data.string()), std::string::npos) << second.output;
}

// The "clock" lines of a run's `state` output, as dates.
std::vector<engine::DateTime> ClockLines(const std::string& output) {
  static const std::regex line(R"(clock (\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d) [+-]\d\d:\d\d)");
  std::vector<engine::DateTime> dates;
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
    auto part = [&](int i) { return std::stoi((*it)[i].str()); };
    dates.push_back(*engine::DateTime::Make(part(1), part(2), part(3), part(4), part(5), part(6)));
  }
  return dates;
}

TEST(Program, ThePlayerSetsThePhonesClockByHoursWithinTheCalendar) {
  TempDir dir;
  const auto run =
      RunTruckgame(dir.path() / "data", "state\nclock 24\nstate\nclock -36.5\nstate\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto dates = ClockLines(run.output);
  ASSERT_EQ(dates.size(), 3u) << run.output;
  // The clock also runs on with the game's own time between the commands.
  const double day = (dates[1] - dates[0]).TotalHours();
  EXPECT_GE(day, 24.0);
  EXPECT_LT(day, 24.01);
  const double back = (dates[2] - dates[1]).TotalHours();
  EXPECT_GE(back, -36.5);
  EXPECT_LT(back, -36.49);

  for (const char* tooFar : {"clock 100000000\n", "clock -100000000\n"}) {
    const auto refused = RunTruckgame(dir.path() / "far", tooFar);
    EXPECT_EQ(refused.exitCode, 1) << tooFar << refused.output;
    EXPECT_NE(refused.output.find("line 1: clock: the phone's clock cannot be set outside the "
                                  "years 1 to 9999"),
              std::string::npos)
        << refused.output;
  }
}

}  // namespace
