// The city's speed-camera panel, opened by the speed gates: a fast pass flashes the screen,
// slows play and opens the panel with the gate's mark; a slow pass shows a short too-slow note.

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/format.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

namespace {
constexpr const char* kUnit = " KM/H";
}  // namespace

// A slow pass returns early and leaves the clock, input and sound alone. A fast pass changes all
// three and holds that state until ContinueSpeedBtn restores it.
void CityController::SetSpeedText(float speed, bool isSpeed) {
  SetShown(FlashImage, true);
  if (speedLowText) speedLowText->gameObject().SetActive(false);
  if (!isSpeed) {
    if (speedLowText) {
      // The fraction is cut off, not rounded: 79.9 reads "79 KM/H".
      speedLowText->set_text(std::to_string(static_cast<long long>(std::trunc(speed))) + kUnit);
      speedLowText->gameObject().SetActive(true);
    }
    Invoke("InactiveSpeedText", kSpeedLowSeconds);
    return;
  }
  if (speedText1) speedText1->set_text(engine::FixedDecimals(speed, 0) + kUnit);
  if (speedText) speedText->set_text(engine::DefaultFloatText(speed));
  if (SoundManager::instance) SoundManager::instance->StopOpenWorldBG();
  ResetKorvInput();
  time().set_timeScale(kSpeedPanelTimeScale);
  StartCoroutine(DelaySpeedPanel());
  IsPaused = true;
  if (phoneMission) {
    // Stops the offer clock while the panel is up; ContinueSpeedBtn starts it again.
    phoneMission->IsMissionTimer = false;
    phoneMission->PutOffDueOffer();
  }
}

// These waits follow scaled time, so they last longer than their constants while play is slowed.
// kSpeedPanelTimeScale must stay above zero, or the panel would never open.
engine::Routine CityController::DelaySpeedPanel() {
  SetShown(InGameSpeedTextPanel, true);
  co_await engine::WaitSeconds(kSpeedFlashSeconds);
  SetShown(FlashImage, false);
  co_await engine::WaitSeconds(kSpeedBannerSeconds);
  SetShown(SpeedPanel, true);
  SetShown(InGameSpeedTextPanel, false);
}

void CityController::InactiveSpeedText() {
  if (speedLowText) speedLowText->gameObject().SetActive(false);
}

void CityController::ContinueSpeedBtn() {
  SetShown(SpeedPanel, false);
  IsPaused = false;
  time().set_timeScale(1.0f);
  if (SoundManager::instance) SoundManager::instance->PlayGameplayBG();
  ResetKorvInput();
  engine::AudioListener::set_volume(1.0f);
  if (phoneMission) phoneMission->IsMissionTimer = true;
  ShowInterstitial();
}

}  // namespace game
