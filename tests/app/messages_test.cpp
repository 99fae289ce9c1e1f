/*
 * Runs whole scripts through the game and checks the words a player gets back. Each case gives a
 * script, the exit code and a piece of the expected output. A line the parser refuses ends with 2,
 * a command that fails while the game runs ends with 1, and a script that gets through ends with
 * 0. Line numbers in the messages count from the top of the script, so adding a line to
 * kToMainMenu shifts the numbers expected further down.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/program.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using testing_support::RunTruckgame;
using testing_support::TempDir;

// The run as far as the main menu, with the profile form up over it.
const std::string kToMainMenu = "tap AcceptBtn\nuntil scene MainMenu 10\nuntil shown Profile 1\n";

// All cases of one call share a temporary directory, which is removed with `dir` once they have
// run.
void ExpectEach(const std::vector<testing_support::ScriptCase>& cases) {
  TempDir dir;
  testing_support::ExpectScripts(dir.path(), cases);
}

TEST(Messages, AFailedCheckSaysWhatWasThere) {
  // The cases count on a fresh start each time: the last one finds no Privacy key although earlier
  // ones tapped AcceptBtn, which stores it. That case gives no timeout and so shows the default of
  // 30 seconds, while `until scene Foo 0.5` brings its own.
  ExpectEach({
      {"expect scene MainMenuu\n", 1, "line 1: expected scene MainMenuu, but the scene is Privacy"},
      {"expect pref Privacy 1\n", 1, "but there is no key Privacy"},
      {"tap AcceptBtn\nexpect pref Privacy 0\n", 1, "but Privacy is 1"},
      {"tap AcceptBtn\nexpect nopref Privacy\n", 1, "expected nopref Privacy, but Privacy is 1"},
      {"expect text Title x\n", 1, "expected text Title x, but \"Title\" shows \"PRIVACY POLICY\""},
      {"tap AcceptBtn\nexpect text Message x\n", 1,
       "but \"Message\" is not shown: PrivacyPanel is hidden"},
      {"expect shown Nowhere\n", 1, "but there is no object \"Nowhere\" in the scene Privacy"},
      {"expect hidden AcceptBtn\n", 1, "but \"AcceptBtn\" is shown"},
      {"expect timescale 0\n", 1, "but the time scale is 1"},
      {"expect event ZR_Nothing\n", 1, "but no event has been logged yet"},
      {"tap AcceptBtn\nuntil scene Splash\nexpect event ZR_Nothing\n", 1,
       "no event ZR_Nothing has been logged; the latest: ZR_SplashScreenStarted"},
      {"until scene Foo 0.5\n", 1,
       "line 1: timed out after 0.5 s waiting for scene Foo: the scene is Privacy"},
      {"until pref Privacy 1\n", 1, "timed out after 30 s waiting for pref Privacy 1: there is no"},
  });
}

TEST(Messages, NamesThatAreMissingOrRepeatedSayWhatIsOnTheScreen) {
  // Names match by exact case, so playbtn is refused and PlayBtn is offered. With the profile form
  // up over the menu two Titles are shown, and a bare Title is refused until a path such as
  // Profile/Title picks one.
  ExpectEach({
      {"tap VideoCoinsBtn\n", 1,
       "line 1: there is no object \"VideoCoinsBtn\" in the scene Privacy; what can be tapped: "
       "PrivacyBtn, AcceptBtn"},
      {"tap Acept\n", 1, "the nearest names: AcceptBtn"},
      {"type Name Ann\n", 1, "nothing on this screen can be typed into"},
      {"tap PrivacyPanel\n", 1, "\"PrivacyPanel\" has no button"},
      {kToMainMenu + "tap playbtn\n", 1, "the nearest names: PlayBtn"},
      {kToMainMenu + "tap Title\n", 1,
       "\"Title\" names 2 shown objects; say which by its path: MainCanvas/Title, Profile/Title"},
      {kToMainMenu + "expect text Title x\n", 1, "say which by its path: MainCanvas/Title"},
      {kToMainMenu + "expect text Profile/Title x\n", 1, "but \"Profile/Title\" shows"},
  });
}

TEST(Messages, NumbersOutsideTheirRangeAreRefusedAndQuotesAreNotPartOfAName) {
  // The closing wait gives the full-screen ad that follows SettingsBtn time to go; without it the
  // slide commands would be refused for the ad and not for their value.
  const std::string settings = kToMainMenu +
                               "type nameInputField \"Ann  Lee\"\ntype ageInputField 12\n"
                               "tap \"Save\"\ntap Spin1/BackBtn\ntap SettingsBtn\nwait 1\n";
  ExpectEach({
      {"tilt 5\n", 2, "line 1: tilt: X \"5\" is not a number from -1 to 1"},
      {"move 0 -3\n", 2, "line 1: move: Y \"-3\" is not a number from -1 to 1"},
      {settings + "slide SoundV 7\n", 1,
       "line 10: slide: VALUE \"7\" is not from 0 to 1, the range of \"SoundV\""},
      {settings + "slide SoundV -0.5\n", 1, "slide: VALUE \"-0.5\" is not from 0 to 1"},
      {settings + "slide \"SoundV\" 0.25\nexpect pref PlayerName \"Ann  Lee\"\n", 0, ""},
      {"tap \"AcceptBtn\"\nexpect pref Privacy 1\n", 0, ""},
  });
}

TEST(Messages, UnknownWordsListTheKnownOnes) {
  // `help fly` ends with 1 and not 2, because the line itself parses and only its topic is
  // unknown.
  ExpectEach({
      {"fly away\n", 2, "line 1: unknown command \"fly\"; the commands: tap, type, slide"},
      {"expect foo bar\n", 2, "expect: unknown condition \"foo\"; the conditions: scene, pref"},
      {"help fly\n", 1, "help: there is no command or condition \"fly\"; the commands: tap"},
  });
}

TEST(Messages, HelpListsCommandsConditionsScenesAndAdsAndExplainsEach) {
  TempDir dir;
  const auto run = RunTruckgame(dir.path() / "data", "help\nhelp tap\nhelp scene\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The scenes are expected in byte order and not in the order of kAllScenes: CarSelection comes
  // before CareerMode because a capital S sorts before a small e.
  for (const std::string part :
       {"  hold NAME SECONDS", "  until CONDITION [TIMEOUT]", "  nopref KEY", "  event NAME",
        "Scenes: CarSelection, CareerMode, CityMode, FakeLoading, LevelSelection, MainMenu, "
        "ModeSelection, OpenWorldMode, Privacy, Splash, StuntMode",
        "Ad modes: fill, nofill, noreward", "bannerview, mrecview", "tap NAME\n  Click the button",
        "Used as: until scene NAME [TIMEOUT] | expect scene NAME"})
    EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
}

TEST(Messages, EmptyListsAndTheGameQuittingAreSaid) {
  ExpectEach({
      {"prefs\nevents\n", 0, "no stored keys\nno events yet\n"},
      {"tap AcceptBtn\nprefs Zz\n", 0, "no stored keys start with Zz\n"},
      {"tap AcceptBtn\nuntil scene Splash\nevents\nevents\n", 0,
       "ZR_SplashScreenStarted\nno new events\n"},
      {kToMainMenu + "tap ExitBtn\n# a comment\nexpect scene NotReached\n", 0,
       "the game has quit; the script's lines from 6 on were not run"},
  });
}

// No touch goes through an ad that covers the screen; the rest of the commands go on.
TEST(Messages, TouchesWaitForAFullScreenAdToClose) {
  ExpectEach({
      {"tap AcceptBtn\nuntil scene Splash\nwait 5.8\nlook\nstate\nwait 0.1\ntap Title\n", 1,
       "line 7: tap: a full-screen ad is on screen; wait for it to close"},
      {kToMainMenu + "type nameInputField Ann\ntype ageInputField 12\ntap Save\n"
                     "tap Spin1/BackBtn\ntap SettingsBtn\nexpect shown SettingsPanel\n"
                     "tap GyroSet\n",
       1, "line 10: tap: a full-screen ad is on screen"},
      {kToMainMenu + "type nameInputField Ann\ntype ageInputField 12\ntap Save\n"
                     "tap Spin1/BackBtn\ntap SettingsBtn\nslide MusicV 0.5\n",
       1, "slide: a full-screen ad is on screen"},
      {kToMainMenu + "type nameInputField Ann\ntype ageInputField 12\ntap Save\n"
                     "tap Spin1/BackBtn\ntap SettingsBtn\nwait 1\ntap GyroSet\n"
                     "expect pref Control 1\n",
       0, ""},
  });
}

// A player at the terminal reads the same words a script's author does.
TEST(Messages, TheTerminalAndAScriptSayTheSame) {
  // Each line fails in its own way: a misspelt name, a failed check, an unknown command and a wait
  // that times out, with 0 as the value and 0.5 as the timeout.
  const std::vector<std::string> lines = {"tap Acept", "expect scene MainMenuu", "fly",
                                          "until timescale 0 0.5"};
  std::string terminalInput;
  for (const auto& l : lines) terminalInput += l + "\n";
  TempDir dir;
  app::Options options;
  options.dataDir = dir.path() / "terminal";
  std::istringstream in(terminalInput);
  std::ostringstream terminal, log;
  // One session takes all four lines, as the terminal goes on after an error.
  app::RunGame(options, in, /*interactive=*/true, terminal, log);
  for (const auto& l : lines) {
    const auto script = RunTruckgame(dir.path() / "script", l + "\n");
    const std::string prefix = "line 1: ";
    const auto at = script.output.find(prefix);
    ASSERT_NE(at, std::string::npos) << script.output;
    // Cuts out the message between the prefix, which is 8 characters long, and the end of its
    // line.
    const std::string words =
        script.output.substr(at + prefix.size(), script.output.find('\n', at) - at - prefix.size());
    // The newline in the searched text makes the whole message count, so extra words at the end of
    // the terminal's version would fail.
    EXPECT_NE(terminal.str().find("error: " + words + "\n"), std::string::npos) << words << "\n"
                                                                                << terminal.str();
  }
}

}  // namespace
