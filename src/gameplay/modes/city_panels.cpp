// The city's objective panel, pause and the ways out of the scene.

#include "engine/audio/audio_listener.h"
#include "engine/prefs.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "platform/analytics/analytics.h"
#include "services/interstitial_request.h"
#include "state/screen_change.h"
#include "state/shown.h"

namespace game {

void CityController::ShowInterstitial() {
  RequestInterstitial();
}

void CityController::SkipObjective() {
  ShowInterstitial();
  SetShown(Objective_Panel, false);
  time().set_timeScale(1.0f);  // the end of the frozen start
}

// The phone's offer clock stops and runs with pause only while no job runs: a job keeps the offer
// clock as it was.
void CityController::PauseBtn() {
  IsPaused = true;
  pausePanelUp_ = true;
  time().set_timeScale(0.0f);
  engine::AudioListener::set_volume(0.0f);
  if (PhoneMission::Instance && !PhoneMission::Instance->CanCheckMission)
    PhoneMission::Instance->IsMissionTimer = false;
}

void CityController::ResumeBtn() {
  IsPaused = false;
  pausePanelUp_ = false;
  time().set_timeScale(1.0f);
  engine::AudioListener::set_volume(1.0f);
  if (PhoneMission::Instance && !PhoneMission::Instance->CanCheckMission)
    PhoneMission::Instance->IsMissionTimer = true;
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
