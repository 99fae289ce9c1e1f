/*
 * Checks the pause panel and the two ways out of the city, mostly by tapping buttons by name.
 * Pausing sets both the time scale and the sound volume to 0, and resuming must restore both.
 * Leaving stores the next scene's name in SaveData::FakeLoading and then loads the FakeLoading
 * scene, which is active a frame later.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "state/game_manager.h"
#include "support/city_game.h"

namespace {

using testing_support::Tap;

class CityPanels : public testing_support::CityGame {};

TEST_F(CityPanels, PauseFreezesAndMutesPlayAndResumeBringsItBack) {
  Play();
  ASSERT_TRUE(Tap(world, "PauseBtn"));
  EXPECT_TRUE(city().IsPaused);
  EXPECT_EQ(world.time().timeScale(), 0.0f);
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  ASSERT_TRUE(Tap(world, "ResumeBtn"));
  EXPECT_FALSE(city().IsPaused);
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_FALSE(engine::FindShown(world, "PausePanel"));
}

TEST_F(CityPanels, HomeForgetsTheDogChoiceAndRestartComesStraightBack) {
  Play();
  ASSERT_TRUE(Tap(world, "PauseBtn"));
  ASSERT_TRUE(Tap(world, "PausePanel/HomeBtn"));
  // The default of 9 shows that a 0 was really written and the key not just missing.
  EXPECT_EQ(prefs().GetInt("OnetimeDog", 9), 0);
  EXPECT_EQ(game::SaveData::FakeLoading.Get(), "MainMenu");
  EXPECT_FALSE(game::GameManager::_IsBack);
  EXPECT_TRUE(EventLogged("ZR_CityHomeClicked"));
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "FakeLoading");

  // Home has left the city, so it is opened afresh before the restart is tried.
  Play();
  city().RestartBtn();
  EXPECT_EQ(prefs().GetInt("OnetimeDog", 9), 1);
  EXPECT_EQ(game::SaveData::FakeLoading.Get(), "CityMode");
  EXPECT_TRUE(game::GameManager::_IsBack);
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "FakeLoading");
}

}  // namespace
