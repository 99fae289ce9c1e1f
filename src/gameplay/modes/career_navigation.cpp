/*
 * Handles the pause, restart, home and next buttons, choosing the scene to open from the saved
 * mode. PauseBtn and ResumeBtn work as a pair on the time scale, the audio volume and paused_, the
 * flag that tells the dustbin moment to leave time alone. The scene buttons read the mode once at
 * the top and use that copy for both the scene and the log event.
 */
#include <string>

#include "engine/audio/audio_listener.h"
#include "gameplay/modes/career_controller.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/screen_change.h"
#include "state/sound_manager.h"

namespace game {

namespace {

constexpr int kLastLevel = 19;

// The level after `level`; past the last one the career starts again.
int NextLevel(int level) {
  return level <= kLastLevel ? level + 1 : 0;
}

}  // namespace

void CareerController::PauseBtn() {
  paused_ = true;
  time().set_timeScale(0.0f);
  engine::AudioListener::set_volume(0.0f);
}

void CareerController::ResumeBtn() {
  paused_ = false;
  time().set_timeScale(1.0f);
  engine::AudioListener::set_volume(1.0f);
}

void CareerController::RestartBtn() {
  const int mode = SaveData::CurrentMode;
  // PauseBtn may have left the volume at 0.
  engine::AudioListener::set_volume(1.0f);
  if (SaveData::IsLevelMode(mode)) {
    ChangeScreen(mode == SaveData::kCareerMode ? SceneName::CareerMode : SceneName::StuntMode,
                 true);
    if (mode == SaveData::kCareerMode)
      LogEvent("ZR_Career_LevelRestart" + std::to_string(SaveData::CurrentLevel.Get()));
    else
      LogEvent("ZR_Stunt_LevelRestart" + std::to_string(SaveData::CurrentLevelStunt.Get()));
    return;
  }
  // No level scene serves this mode: the loading screen opens whatever target it holds.
  if (SoundManager::instance) SoundManager::instance->StopAllBG();
  GameManager::_IsBack = true;
  world().LoadScene(SceneName::FakeLoading);
}

void CareerController::HomeBtn() {
  const int mode = SaveData::CurrentMode;
  ChangeScreen(SceneName::MainMenu, false);
  // Other modes go to the menu as well, but without a log event.
  if (mode == SaveData::kCareerMode)
    LogEvent("ZR_Career_HomeClicked" + std::to_string(SaveData::CurrentLevel.Get()));
  else if (mode == SaveData::kStuntMode)
    LogEvent("ZR_Stunt_HomeClicked" + std::to_string(SaveData::CurrentLevelStunt.Get()));
}

void CareerController::NextBtn() {
  const int mode = SaveData::CurrentMode;
  if (mode == SaveData::kCareerMode) {
    // The new level is stored before the screen change and the log, so from level 4 the event ends
    // in 5, the level being opened.
    SaveData::CurrentLevel = NextLevel(SaveData::CurrentLevel);
    ChangeScreen(SceneName::CareerMode, false);
    LogEvent("ZR_Career_NextClicked" + std::to_string(SaveData::CurrentLevel.Get()));
  } else if (mode == SaveData::kStuntMode) {
    SaveData::CurrentLevelStunt = NextLevel(SaveData::CurrentLevelStunt);
    ChangeScreen(SceneName::StuntMode, true);
    LogEvent("ZR_Stunt_NextClicked" + std::to_string(SaveData::CurrentLevelStunt.Get()));
  }
}

}  // namespace game
