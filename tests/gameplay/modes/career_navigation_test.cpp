/*
 * A table of button presses checks what each one leaves behind: the target scene's name in
 * SaveData, the back flag, the level numbers and the last event. The buttons do not load their
 * target directly; they store its name and open the loading scene, which goes on to it. The
 * remaining tests let that loading run to its end, to see how the next level starts and whether an
 * interstitial was asked for.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_listener.h"
#include "gameplay/modes/level_scene_fixture.h"
#include "state/game_manager.h"

// The buttons that leave a level: each goes through the loading screen.

namespace {

using game::GameManager;
using game::SaveData;

class CareerNavigation : public testing_support::LevelSceneTest {
 protected:
  // Takes a pointer to a controller method so that table rows can name their button. The stored
  // target is first overwritten with a name no row expects, so a button that fails to store its
  // own is noticed.
  void Press(void (game::CareerController::*button)()) {
    GameManager::_IsBack = !GameManager::_IsBack;  // each row sets it, or leaves it
    SaveData::FakeLoading = std::string("Nowhere");
    (career().*button)();
    // One frame lets the scene change happen before the caller reads the active scene's name.
    Frames(1);
  }
};

TEST_F(CareerNavigation, EachButtonStoresItsTargetSetsTheFlagAndLogsByMode) {
  using C = game::CareerController;
  // Level and stunt level start from different numbers, such as 4 and 7, so a button that changes
  // or logs the wrong one of them shows up.
  struct Row {
    int mode;
    void (C::*button)();
    int level, stunt;
    bool isBack;
    const char* target;
    int levelAfter, stuntAfter;
    const char* event;
  };
  // Next logs the number after its step: career 4 gives NextClicked5. Stunt levels wrap at the
  // button, from 20 to 0, whereas career level 9 is stored as 10 and left for the next start-up to
  // bring back to 0.
  const Row rows[] = {
      {0, &C::RestartBtn, 4, 7, true, "CareerMode", 4, 7, "ZR_Career_LevelRestart4"},
      {2, &C::RestartBtn, 4, 7, true, "StuntMode", 4, 7, "ZR_Stunt_LevelRestart7"},
      {0, &C::HomeBtn, 4, 7, false, "MainMenu", 4, 7, "ZR_Career_HomeClicked4"},
      {2, &C::HomeBtn, 4, 7, false, "MainMenu", 4, 7, "ZR_Stunt_HomeClicked7"},
      {0, &C::NextBtn, 4, 7, false, "CareerMode", 5, 7, "ZR_Career_NextClicked5"},
      {0, &C::NextBtn, 9, 7, false, "CareerMode", 10, 7, "ZR_Career_NextClicked10"},
      {2, &C::NextBtn, 4, 7, true, "StuntMode", 4, 8, "ZR_Stunt_NextClicked8"},
      {2, &C::NextBtn, 4, 19, true, "StuntMode", 4, 20, "ZR_Stunt_NextClicked20"},
      {2, &C::NextBtn, 4, 20, true, "StuntMode", 4, 0, "ZR_Stunt_NextClicked0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.target) + " " + row.event);
    // Stored separately because Play is given just the career level.
    SaveData::CurrentLevelStunt = row.stunt;
    Play(row.mode, row.level);
    // Half volume differs from the full volume Restart sets, so a reset can be told from a volume
    // left alone.
    engine::AudioListener::set_volume(0.5f);
    Press(row.button);
    EXPECT_EQ(world.activeSceneName(), "FakeLoading");
    EXPECT_EQ(SaveData::FakeLoading.Get(), row.target);
    EXPECT_EQ(GameManager::_IsBack, row.isBack);
    EXPECT_EQ(SaveData::CurrentLevel.Get(), row.levelAfter);
    EXPECT_EQ(SaveData::CurrentLevelStunt.Get(), row.stuntAfter);
    EXPECT_EQ(Events().back(), row.event);
    // Only Restart sets the volume back.
    EXPECT_EQ(engine::AudioListener::volume(), row.button == &C::RestartBtn ? 1.0f : 0.5f);
  }
}

TEST_F(CareerNavigation, AfterLevelNineNextPlaysLevelZeroAgain) {
  PlayCareer(9);
  career().NextBtn();
  // The button has stored level 10; the start-up of the reloaded scene turns it into 0, hence the
  // wait for its steps before the check.
  ASSERT_TRUE(RunUntilScene("CareerMode", 6.0));
  Seconds(kStartUpSeconds);
  EXPECT_EQ(SaveData::CurrentLevel.Get(), 0);
  EXPECT_TRUE(career().Levels[0]->activeSelf());
}

TEST_F(CareerNavigation, InAModeWithoutLevelsRestartLoadsTheStoredTargetAndNextDoesNothing) {
  PlayCareer(2);
  // Changed while the level is running, so the buttons must read the mode when they are pressed,
  // not when the scene started.
  SaveData::CurrentMode = 3;
  const size_t events = Events().size();
  // With no mode to choose a target, Restart leaves this name in place and the loading screen
  // would lead there.
  SaveData::FakeLoading = std::string("MainMenu");
  GameManager::_IsBack = false;
  career().NextBtn();
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "CareerMode");
  career().RestartBtn();
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "FakeLoading");
  EXPECT_EQ(SaveData::FakeLoading.Get(), "MainMenu");
  EXPECT_TRUE(GameManager::_IsBack);
  EXPECT_EQ(Events().size(), events);
}

// Restart skips the loading screen's interstitial; Home asks for one.
TEST_F(CareerNavigation, TheLoadingScreenAfterRestartShowsNoInterstitialAfterHomeItDoes) {
  PlayCareer(0);
  // Counted after the level has started, so requests made on the way in do not matter.
  int before = InterstitialRequests();
  career().RestartBtn();
  ASSERT_TRUE(RunUntilScene("CareerMode", 6.0));
  EXPECT_EQ(InterstitialRequests(), before);
  // The reloaded level has to finish its start-up before its Home button is pressed.
  Seconds(kStartUpSeconds);
  career().HomeBtn();
  ASSERT_TRUE(RunUntilScene("MainMenu", 6.0));
  EXPECT_EQ(InterstitialRequests(), before + 1);
}

}  // namespace
