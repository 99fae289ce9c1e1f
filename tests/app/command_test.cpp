/*
 * Checks how a line of text becomes a command, without starting the game. The tests go from
 * splitting a line into words, through the optional timeout of `until`, to reading numbers and
 * holding them to each argument's range. They fix both sides of the contract: a good line gives a
 * command with its verb, arguments and numbers, and a bad one gives no command and an error text.
 * The help's word lists are held against the parser as well.
 */
#include <gtest/gtest.h>

#include "app/command.h"
#include "app/help.h"
#include "app/number.h"

namespace {

TEST(CommandLine, ParsesVerbsArgumentsAndRestOfLineTexts) {
  struct Case {
    std::string line;
    std::string verb;
    std::vector<std::string> args;
  };
  // A # starts a comment only at the start of a word outside quotes, so 1#000 and the quoted "a
  // #1" stay whole. The text after the field name in `type` is one argument: its inner double
  // space is kept and its outer spaces are dropped. Quotes are removed only where they enclose the
  // whole word or text, so O"Brien and say "hi" keep theirs.
  const std::vector<Case> cases = {
      {"tap Panel/OkBtn", "tap", {"Panel/OkBtn"}},
      {"type NameField  Big  Joe ", "type", {"NameField", "Big  Joe"}},
      {"hold AccelBtn 2.5  # hold the gas", "hold", {"AccelBtn", "2.5"}},
      {"expect text CoinText 1#000", "expect", {"text", "CoinText", "1#000"}},
      {"until scene MainMenu 20", "until", {"scene", "MainMenu", "20"}},
      {"prefs Fuel", "prefs", {"Fuel"}},
      // Quotes hold a word together and are not part of it.
      {"tap \"AcceptBtn\"", "tap", {"AcceptBtn"}},
      {"type NameField \"Big  Joe\"  # a comment", "type", {"NameField", "Big  Joe"}},
      {"type NameField \"a #1\"", "type", {"NameField", "a #1"}},
      {"type NameField say \"hi\"", "type", {"NameField", "say \"hi\""}},
      {"type \"Name Field\" Ann", "type", {"Name Field", "Ann"}},
      {"type NameField \"\"", "type", {"NameField", ""}},
      {"expect text \"Title\" \"PRIVACY  POLICY\"", "expect", {"text", "Title", "PRIVACY  POLICY"}},
      {"tap O\"Brien", "tap", {"O\"Brien"}},
      {"drag DragPanel 120 -4.5", "drag", {"DragPanel", "120", "-4.5"}},
  };
  for (const auto& c : cases) {
    auto r = app::ParseLine(c.line);
    // ASSERT leaves the test here on a refused line, because the checks below dereference the
    // command.
    ASSERT_TRUE(r.command) << c.line << ": " << r.error;
    EXPECT_EQ(r.command->verb, c.verb);
    EXPECT_EQ(r.command->args, c.args) << c.line;
  }
  // A line without a command is not an error in itself: a comment gives no command, and an empty
  // line gives no error text. Callers have to look at both fields.
  EXPECT_FALSE(app::ParseLine("   # only a comment").command);
  EXPECT_TRUE(app::ParseLine("").error.empty());
}

TEST(CommandLine, RefusesWhatItCannotParse) {
  // The lines cover an unknown verb, too few or too many arguments, words where numbers belong, an
  // unknown condition and quotes left open.
  for (const std::string line :
       {"jump", "tap", "tap A B", "wait x", "slide S high", "expect weather sunny", "expect scene",
        "until timescale fast", "move 1", "tap \"AcceptBtn", "type F \"a # b", "drag DragPanel 5",
        "drag DragPanel left 5",
        // Found by the fuzzer: a quote right after a closing one, never closed itself, once
        // sent the word splitter back to the start of the line for ever.
        "wait \"\" \"\"\"\"\"\"\"1e999"}) {
    auto r = app::ParseLine(line);
    EXPECT_FALSE(r.command) << line;
    EXPECT_FALSE(r.error.empty()) << line;
  }
}

// The help and the parser keep lists of their own; a page for a word the parser does not know
// would send a player to a command that is refused.
TEST(CommandLine, EveryCommandAndConditionTheHelpExplainsIsOneTheParserKnows) {
  for (const std::string& verb : app::HelpCommands()) {
    const auto r = app::ParseLine(verb);
    // A bare verb may well be refused for its missing arguments, so only the word "unknown" in the
    // error counts as a failure.
    EXPECT_EQ(r.error.find("unknown"), std::string::npos) << verb << ": " << r.error;
  }
  for (const std::string& kind : app::HelpConditions()) {
    std::string error;
    // The returned condition is ignored; a kind without its operands may fail, as long as it is
    // recognised.
    app::ParseCondition({kind}, error);
    EXPECT_EQ(error.find("unknown"), std::string::npos) << kind << ": " << error;
  }
}

TEST(CommandLine, UntilTakesATrailingTimeoutOnlyWhereItCannotBeTheValue) {
  struct Case {
    std::vector<std::string> words;
    bool hasTimeout;
  };
  // The last word is a timeout only once the condition has all its operands. In `pref Coins 100`
  // the 100 is the value to wait for; with a further 5, the 5 is the timeout.
  const std::vector<Case> cases = {
      {{"scene", "MainMenu", "20"}, true},
      {{"scene", "MainMenu"}, false},
      {{"pref", "Coins", "100"}, false},
      {{"pref", "Coins", "100", "5"}, true},
      {{"timescale", "1"}, false},
      {{"timescale", "1", "8"}, true},
      {{"text", "loadingtext", "85%"}, false},
  };
  // The table is const, so each case is copied to give SplitTimeout a word list it is free to
  // change.
  for (auto c : cases) {
    std::string timeout;
    EXPECT_EQ(app::SplitTimeout(c.words, timeout), c.hasTimeout) << c.words[0];
  }
}

TEST(CommandLine, NumbersAreReadOnceAndNeverThrow) {
  using app::NumberProblem;
  struct Case {
    const char* text;
    NumberProblem problem;
    double value;
  };
  // The range is narrower than a double's: 1e38 is kept, while -3.5e38 and 1e39 are refused
  // although a double holds both. Values too small become 0 without a problem, and the whole text
  // must be the number, so a space on either side spoils it.
  const Case cases[] = {
      {"3", NumberProblem::kNone, 3.0},
      {"-0.25", NumberProblem::kNone, -0.25},
      {".5", NumberProblem::kNone, 0.5},
      {"2.", NumberProblem::kNone, 2.0},
      {"+1e3", NumberProblem::kNone, 1000.0},
      {"1E-3", NumberProblem::kNone, 0.001},
      {"1e38", NumberProblem::kNone, 1e38},
      // Too small to hold: 0, whatever the sign, also far below what a double can hold.
      {"1e-40", NumberProblem::kNone, 0.0},
      {"-1e-310", NumberProblem::kNone, 0.0},
      {"1e-400", NumberProblem::kNone, 0.0},
      {"0.000000000000000000000000000000000000000000000000001", NumberProblem::kNone, 0.0},
      {"1e39", NumberProblem::kBeyondRange, 0.0},
      {"-3.5e38", NumberProblem::kBeyondRange, 0.0},
      {"1e999", NumberProblem::kBeyondRange, 0.0},
      {"1e99999999999999999999", NumberProblem::kBeyondRange, 0.0},
      {"", NumberProblem::kNotANumber, 0.0},
      {".", NumberProblem::kNotANumber, 0.0},
      {"1e", NumberProblem::kNotANumber, 0.0},
      {"-", NumberProblem::kNotANumber, 0.0},
      {" 1", NumberProblem::kNotANumber, 0.0},
      {"1 ", NumberProblem::kNotANumber, 0.0},
      {"0x10", NumberProblem::kNotANumber, 0.0},
      {"inf", NumberProblem::kNotANumber, 0.0},
      {"nan", NumberProblem::kNotANumber, 0.0},
      {"1,5", NumberProblem::kNotANumber, 0.0},
  };
  for (const Case& c : cases) {
    const app::ParsedNumber n = app::ParseNumber(c.text);
    EXPECT_EQ(n.problem, c.problem) << c.text;
    // The comparison is exact, and it also requires the value to be 0 whenever there is a problem.
    // A negative zero would pass, since -0.0 equals 0.0.
    EXPECT_EQ(n.value, c.value) << c.text;
  }
  // The upper bound is included, and one more no longer fits. Whole numbers are stricter than
  // ParseNumber, which takes a leading plus and a decimal point.
  EXPECT_EQ(app::ParseWholeNumber("9223372036854775807", 0, INT64_MAX), INT64_MAX);
  for (const char* text : {"9223372036854775808", "-1", "1.0", "", "+5", "5x"})
    EXPECT_EQ(app::ParseWholeNumber(text, 0, INT64_MAX), std::nullopt) << text;
}

TEST(CommandLine, ANumberArgumentOutOfRangeIsRefusedByItsName) {
  struct Case {
    const char* line;
    const char* error;
  };
  // There are two separate refusals: 1e999 cannot be held as a number at all, while 90000 is read
  // and then found to be above 86400, the seconds in a day.
  const Case cases[] = {
      {"wait 1e999", "wait: SECONDS \"1e999\" is beyond the range of a number"},
      {"wait 90000", "wait: SECONDS \"90000\" is not a time from 0 to 86400 seconds"},
      {"move 0 -1e39", "move: Y \"-1e39\" is beyond the range of a number"},
      {"slide MusicV 1e40", "slide: VALUE \"1e40\" is beyond the range of a number"},
      {"hold AccelBtn x", "hold: SECONDS \"x\" is not a number"},
      {"until scene MainMenu 1e999", "until: TIMEOUT \"1e999\" is beyond the range of a number"},
      {"expect timescale 4e38", "expect: timescale: VALUE \"4e38\" is beyond the range"},
      {"wait -1", "wait: SECONDS \"-1\" is not a time from 0 to 86400 seconds"},
      {"tilt 5", "tilt: X \"5\" is not a number from -1 to 1"},
      {"tilt -1.01", "tilt: X \"-1.01\" is not a number from -1 to 1"},
      {"move 0 2", "move: Y \"2\" is not a number from -1 to 1"},
      {"hold AccelBtn -2", "hold: SECONDS \"-2\" is not a time"},
      {"until scene MainMenu -5", "until: TIMEOUT \"-5\" is not a time"},
      {"tap \"AcceptBtn", "a quote \" is not closed"},
  };
  for (const Case& c : cases) {
    const auto r = app::ParseLine(c.line);
    EXPECT_FALSE(r.command) << c.line;
    // The expected text may be just a part of the message, so some cases stop before its end.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.line << ": " << r.error;
  }
  // 1e-40 is read as 0 and so passes the range of -1 to 1 instead of being refused.
  const auto tiny = app::ParseLine("move 1e-40 0.5");
  ASSERT_TRUE(tiny.command) << tiny.error;
  EXPECT_EQ(tiny.command->numbers, (std::vector<double>{0.0, 0.5}));
  // The condition takes 1e-40 as its value, which leaves the 8 as the timeout.
  const auto until = app::ParseLine("until timescale 1e-40 8");
  ASSERT_TRUE(until.command) << until.error;
  EXPECT_EQ(until.command->condition->number, 0.0);
  EXPECT_EQ(until.command->timeout, 8.0);
}

}  // namespace
