// The city's objective panel, pause and the ways out of the scene.

#include "engine/audio/audio_listener.h"
#include "engine/prefs.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/shown.h"
#include "platform/analytics/analytics.h"
#include "services/interstitial_request.h"
#include "state/screen_change.h"

namespace game {

void CityController::ShowInterstitial() {
  RequestInterstitial();
}

void CityController::SkipObjective() {
  ShowInterstitial();
  play::SetShown(Objective_Panel, false);
  time().set_timeScale(1.0f);  // the end of the frozen start
}

// The phone's offer clock stops and runs with pause once the scene has phone jobs.
void CityController::PauseBtn() {
  IsPaused = true;
  time().set_timeScale(0.0f);
  engine::AudioListener::set_volume(0.0f);
}

void CityController::ResumeBtn() {
  IsPaused = false;
  time().set_timeScale(1.0f);
  engine::AudioListener::set_volume(1.0f);
}

void CityController::HomeBtn() {
  // The dog choice shows again on the next visit.
  engine::Prefs::Of(world()).SetInt(kDogChosenKey, 0);
  ChangeScreen(SceneName::MainMenu, false);
  analytics::Analytics::Of(world()).LogEvent("ZR_CityHomeClicked");
}

void CityController::RestartBtn() {
  ChangeScreen(SceneName::CityMode, true);  // straight back in, without an interstitial
}

}  // namespace game
