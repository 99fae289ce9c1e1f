/*
 * Checks what a speed camera does with a fast and a slow pass. SetSpeedText takes the speed and
 * whether it was too fast: a fast pass slows play, stops the mission clock and brings up a panel
 * that ContinueSpeedBtn closes, while a slow one shows a short text and leaves play alone.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "gameplay/missions/phone_mission.h"
#include "support/city_game.h"

using engine::Ref;

namespace {

class SpeedCamera : public testing_support::CityGame {
 protected:
  Ref<game::PhoneMission> phone;
  void SetUp() override {
    Play();
    // The mission object is built here and handed to the city before the driver gets in, so the
    // tests can set and read its clock.
    Build([&](engine::World& w) {
      phone = w.CreateGameObject("PhoneMission")->AddComponent<game::PhoneMission>();
      phone->IsAcceptActive = false;
    });
    city().phoneMission = phone;
    GetIn(0);
  }
  bool Up(const Ref<engine::GameObject>& go) const { return go && go->activeInHierarchy(); }
  Ref<engine::GameObject> ObjectOfText() { return &city().speedLowText->gameObject(); }
};

TEST_F(SpeedCamera, ASpeederFlashesSlowsPlayAndGetsThePanelThreeSecondsLater) {
  phone->MissionTime = 12.0f;
  city().SetSpeedText(60.0f, true);
  EXPECT_TRUE(Up(city().FlashImage));
  EXPECT_TRUE(Up(city().InGameSpeedTextPanel));
  EXPECT_EQ(city().speedText1->text(), "60 KM/H");
  EXPECT_EQ(city().speedText->text(), "60");
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.1f);
  EXPECT_TRUE(city().IsPaused);
  EXPECT_FALSE(phone->IsMissionTimer);
  EXPECT_FLOAT_EQ(phone->MissionTime, 27.0f);  // nearly out: 15 s more
  // The flash ends after one second and the panel needs three, both in real time although play
  // runs at 0.1.
  Seconds(1.05);
  EXPECT_FALSE(Up(city().FlashImage));
  EXPECT_FALSE(Up(city().SpeedPanel));
  Seconds(2.0);
  EXPECT_TRUE(Up(city().SpeedPanel));
  EXPECT_FALSE(Up(city().InGameSpeedTextPanel));

  city().ContinueSpeedBtn();
  EXPECT_FALSE(Up(city().SpeedPanel));
  EXPECT_FALSE(city().IsPaused);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_TRUE(phone->IsMissionTimer);

  phone->MissionTime = 20.0f;  // more than 15 left: no more
  // A second pass works because the continue button has reset the first; 20 s left earns no extra
  // time, where 12 became 27.
  city().SetSpeedText(60.0f, true);
  EXPECT_FLOAT_EQ(phone->MissionTime, 20.0f);
}

TEST_F(SpeedCamera, ASlowPassShowsItsWholeKilometresForTwoSeconds) {
  // The fraction is cut off, not rounded: 43.8 reads 43.
  city().SetSpeedText(43.8f, false);
  ASSERT_TRUE(Up(ObjectOfText()));
  EXPECT_EQ(city().speedLowText->text(), "43 KM/H");
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_FALSE(city().IsPaused);
  Seconds(1.9);
  EXPECT_TRUE(Up(ObjectOfText()));
  Seconds(0.2);
  EXPECT_FALSE(Up(ObjectOfText()));
}

}  // namespace
