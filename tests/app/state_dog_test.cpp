/*
 * Follows the dog's line in the output of LiveGame::State through one throw of the ball:
 * following, fetching, returning, and no line once the dog is inactive. DogLine prints the whole
 * state afresh on each call and picks out the line that begins with "dog ".
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/live_game.h"
#include "gameplay/dog/dog_fixture.h"

namespace {

class DogState : public testing_support::DogTest {
 protected:
  void SetUp() override { BuildPark(); }
  std::string DogLine() {
    app::LiveGame game(world);
    std::ostringstream out;
    game.State(out);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("dog ", 0) == 0) return line;
    // An empty result means that no dog line was printed.
    return {};
  }
};

TEST_F(DogState, SaysWhatTheDogIsDoingAndWhereTheBallIsWhileADogIsOut) {
  // The offsets give 4 + 4 + 1 = 9, whose root is the 3.0 m.
  EXPECT_EQ(DogLine(), "dog Dog1 following 3.0 m from the driver");  // 2 ahead, 2 right, 1 up
  dog->ballThrowing();
  ASSERT_TRUE(Until([&] { return static_cast<bool>(Ball()); }, 1.0));
  EXPECT_EQ(DogLine().rfind("dog Dog1 fetching ", 0), 0u);
  EXPECT_NE(DogLine().find(" m from the driver  ball 2.2 m away"), std::string::npos);
  ASSERT_TRUE(Until([&] { return !Ball(); }, 10.0));
  EXPECT_EQ(DogLine().rfind("dog Dog1 returning ", 0), 0u);
  EXPECT_EQ(DogLine().find("ball"), std::string::npos);
  dog->gameObject().SetActive(false);  // the driver got into a truck
  EXPECT_EQ(DogLine(), "");
}

}  // namespace
