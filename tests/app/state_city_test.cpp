/*
 * Checks the text that LiveGame::State writes about a city in play, and how ParseOptions treats
 * --memory. The city test reads the world through a LiveGame made anew for each reading, so two
 * calls to State can be compared before and after the driver gets into a truck.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/live_game.h"
#include "app/options.h"
#include "support/city_game.h"

namespace {

class CityState : public testing_support::CityGame {
 protected:
  std::string State() {
    app::LiveGame game(world);
    std::ostringstream out;
    game.State(out);
    return out.str();
  }
};

TEST_F(CityState, SaysWhereTheDriverStandsWhichTrucksAreHisAndHowMuchTraffic) {
  Play();
  Frames(2);
  const std::string state = State();
  EXPECT_NE(state.find("driver on foot  position 5.0 0.0 -395.0  heading 0\n"), std::string::npos)
      << state;
  EXPECT_NE(state.find("marker DummyPlayer0/Indicator  7.1 m"), std::string::npos) << state;
  EXPECT_NE(state.find("traffic 13 cars\n"), std::string::npos) << state;
  // Getting in removes both the on-foot line and the marker over DummyPlayer0 from the next
  // reading.
  GetIn(0);
  EXPECT_EQ(State().find("driver on foot"), std::string::npos);
  EXPECT_EQ(State().find("DummyPlayer0/Indicator"), std::string::npos);
}

TEST(MemoryOption, SetsWhatThePhoneReportsAndRefusesWhatNoPhoneHas) {
  std::string error;
  EXPECT_EQ(app::ParseOptions({}, error)->memoryMB, 4096);
  EXPECT_EQ(app::ParseOptions({"--memory", "3000"}, error)->memoryMB, 3000);
  for (const char* bad : {"0", "-5", "2.5", "lots"}) {
    // Cleared so that the text found below was written for this value and not for the one before.
    error.clear();
    EXPECT_FALSE(app::ParseOptions({"--memory", bad}, error)) << bad;
    EXPECT_NE(error.find("--memory"), std::string::npos) << bad;
  }
}

}  // namespace
