#include <gtest/gtest.h>

#include "app/command.h"

namespace {

TEST(CommandLine, ParsesVerbsArgumentsAndRestOfLineTexts) {
  struct Case {
    std::string line;
    std::string verb;
    std::vector<std::string> args;
  };
  const std::vector<Case> cases = {
      {"tap Panel/OkBtn", "tap", {"Panel/OkBtn"}},
      {"type NameField  Big  Joe ", "type", {"NameField", "Big  Joe"}},
      {"hold AccelBtn 2.5  # hold the gas", "hold", {"AccelBtn", "2.5"}},
      {"expect text CoinText 1#000", "expect", {"text", "CoinText", "1#000"}},
      {"until scene MainMenu 20", "until", {"scene", "MainMenu", "20"}},
      {"prefs Fuel", "prefs", {"Fuel"}},
  };
  for (const auto& c : cases) {
    auto r = app::ParseLine(c.line);
    ASSERT_TRUE(r.command) << c.line << ": " << r.error;
    EXPECT_EQ(r.command->verb, c.verb);
    EXPECT_EQ(r.command->args, c.args) << c.line;
  }
  EXPECT_FALSE(app::ParseLine("   # only a comment").command);
  EXPECT_TRUE(app::ParseLine("").error.empty());
}

TEST(CommandLine, RefusesWhatItCannotParse) {
  for (const std::string line :
       {"jump", "tap", "tap A B", "wait x", "slide S high", "expect weather sunny", "expect scene",
        "until timescale fast", "move 1"}) {
    auto r = app::ParseLine(line);
    EXPECT_FALSE(r.command) << line;
    EXPECT_FALSE(r.error.empty()) << line;
  }
}

TEST(CommandLine, UntilTakesATrailingTimeoutOnlyWhereItCannotBeTheValue) {
  struct Case {
    std::vector<std::string> words;
    bool hasTimeout;
  };
  const std::vector<Case> cases = {
      {{"scene", "MainMenu", "20"}, true},
      {{"scene", "MainMenu"}, false},
      {{"pref", "Coins", "100"}, false},
      {{"pref", "Coins", "100", "5"}, true},
      {{"timescale", "1"}, false},
      {{"timescale", "1", "8"}, true},
      {{"text", "loadingtext", "85%"}, false},
  };
  for (auto c : cases) {
    double timeout = 0;
    EXPECT_EQ(app::SplitTimeout(c.words, timeout), c.hasTimeout) << c.words[0];
  }
}

}  // namespace
