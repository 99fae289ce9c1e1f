#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "gameplay/modes/city_controller.h"
#include "support/city_game.h"

namespace {

class CityJobAids : public testing_support::CityGame {};

TEST_F(CityJobAids, TwoCoinPaymentsWithinTheirPopUpShowItOnceAndCountBoth) {
  game::SaveData::Coins = 5;
  Play();
  city().CoinCollect(10);
  ASSERT_TRUE(Shown(city().CoinPick));
  Seconds(1.0);
  city().CoinCollect(10);
  Seconds(0.55);
  EXPECT_FALSE(Shown(city().CoinPick));  // 1.5 s after the first
  EXPECT_EQ(city().coins, 20);
  EXPECT_EQ(game::SaveData::Coins, 25);
  EXPECT_EQ(city().Coins_Text->text(), "20");
}

// From the contact: slowed to 0.01 at once, frozen behind the fade from 1.5 s to 2.5 s, then on.
TEST_F(CityJobAids, TheDustbinMomentSlowsThenFreezesPlayBehindAFade) {
  Play();
  GetIn(0);
  auto body = city().Korv_Player->GetComponent<engine::Rigidbody>();
  body->set_velocity({0, 0, 10});
  city().DustbinReached();
  EXPECT_EQ(body->velocity(), engine::Vector3(0.0f));
  EXPECT_FLOAT_EQ(world.time().timeScale(), game::CityController::kDustbinSlowScale);
  Seconds(1.1);
  EXPECT_TRUE(Shown(city().MissionStatus));
  Seconds(0.5);  // 1.6 s
  EXPECT_EQ(world.time().timeScale(), 0.0f);
  EXPECT_TRUE(city().FadeImage->gameObject().activeInHierarchy());
  Seconds(0.5);  // 2.1 s: dark
  EXPECT_GT(city().FadeImage->color.a, 0.95f);
  EXPECT_FALSE(Shown(city().MissionStatus));
  Seconds(0.5);  // 2.6 s
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  Seconds(0.5);  // 3.1 s: clear, and the fade put away
  EXPECT_FALSE(city().FadeImage->gameObject().activeInHierarchy());
}

TEST_F(CityJobAids, APauseDuringTheDustbinMomentKeepsPlayFrozenUntilResume) {
  Play();
  GetIn(0);
  city().DustbinReached();
  Seconds(0.5);
  city().PauseBtn();
  Seconds(5.0);  // the moment's writes of 0 and then 1 pass behind the panel
  EXPECT_EQ(world.time().timeScale(), 0.0f);
  city().ResumeBtn();
  EXPECT_EQ(world.time().timeScale(), 1.0f);
}

TEST_F(CityJobAids, TheCountdownsEndGivesTheDrivingViewsBack) {
  Play();
  GetIn(0);
  city().Korv_Canvas->SetActive(false);
  city().Korv_Camera->SetActive(false);
  city().IsPaused = true;
  city().CountDownComplete();
  EXPECT_FALSE(Shown(city().CountDown));
  EXPECT_TRUE(Shown(city().Korv_Canvas));
  EXPECT_TRUE(Shown(city().Korv_Camera));
  EXPECT_FALSE(city().IsPaused);
}

}  // namespace
