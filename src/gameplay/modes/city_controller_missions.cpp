// The city controller's part in the phone jobs: the end of the job countdown, the mega-ramp
// job's placement, the coin pay-in and the dustbin moment of the dustbin jobs.

#include <string>

#include "engine/anim/tweens.h"
#include "engine/bind.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/modes/coin_pay_in.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

// Every delayed call the controller makes by name.
CityController::CityController() {
  // Each string must match the name given to Invoke or CancelInvoke, which the compiler cannot
  // check; PayInCoins also calls "OffCoinPick" from outside the class.
  RegisterMethod("ResetDelay", [this] { ResetDelay(); });
  RegisterMethod("ResetButton", [this] { ResetButton(); });
  RegisterMethod("OffCoinPick", [this] { OffCoinPick(); });
  RegisterMethod("OffStunt", [this] { OffStunt(); });
  RegisterMethod("OnStuntBtn", [this] { OnStuntBtn(); });
  RegisterMethod("InactiveSpeedText", [this] { InactiveSpeedText(); });
}

void CityController::CountDownComplete() {
  SetShown(CountDown, false);
  SetShown(Korv_Canvas, true);
  SetShown(Korv_Camera, true);
  IsPaused = false;
  if (SoundManager::instance) SoundManager::instance->PlayGameplayBG();
}

// The result tells only whether the spot exists: it is true even when there was no driven body to
// move. A moved truck stays kinematic until something releases it, so each caller needs a way to
// let go.
bool CityController::HoldTruckAt(const engine::Ref<engine::GameObject>& spot) {
  if (ResetBtn) ResetBtn->set_interactable(false);
  if (!spot) return false;
  if (const auto body = DrivenBody()) {
    // Made kinematic before the move, so that gravity and leftover speed cannot carry the truck
    // off the spot.
    body->set_isKinematic(true);
    Korv_Player->transform().set_position(spot->transform().position());
    Korv_Player->transform().set_rotation(spot->transform().rotation());
  }
  Invoke("ResetButton", kPlacementLockSeconds);
  return true;
}

void CityController::RepositionCarForStuntMission() {
  // This job lets the truck go by itself after the hold; the checkpoint placement makes no such
  // call.
  if (HoldTruckAt(StuntMissionPos)) Invoke("ResetDelay", kStuntPlacementHoldSeconds);
}

void CityController::ResetDelay() {
  if (const auto body = DrivenBody()) body->set_isKinematic(false);
}

void CityController::ResetButton() {
  if (ResetBtn) ResetBtn->set_interactable(true);
}

void CityController::CoinCollect(int amount) {
  PayInCoins(*this, coins, amount, CoinPick, Coins_Text);
}

void CityController::OffCoinPick() {
  SetShown(CoinPick, false);
}

void CityController::DustbinReached() {
  StartCoroutine(DelayDustbinReach());
}

// The waits use real time because the scale drops to zero on the way, where a scaled wait would
// never end. Counted from the start: slowed at 0 s, status shown at 1.0, fade and freeze at 1.5,
// status hidden at 2.0 behind the full fade, play resumed at 2.5 as the fade begins to lift.
engine::Routine CityController::DelayDustbinReach() {
  // A pause taken during the moment is the player's: the moment leaves the time scale to it.
  const auto scale = [this](float s) {
    if (!pausePanelUp_) time().set_timeScale(s);
  };
  if (const auto body = DrivenBody()) {
    body->set_velocity(engine::Vector3(0.0f));
  }
  scale(kDustbinSlowScale);
  co_await engine::WaitRealSeconds(1.0);
  SetShown(MissionStatus, true);
  ResetKorvInput();
  co_await engine::WaitRealSeconds(0.5);
  FadeInOut(0.5f, 0.5f, 0.0f, 0.5f);
  scale(0.0f);
  co_await engine::WaitRealSeconds(0.5);
  SetShown(MissionStatus, false);
  co_await engine::WaitRealSeconds(0.5);
  scale(1.0f);
}

void CityController::FadeInOut(float FadeInDuration, float FadeOutDuration, float FadeInDelay,
                               float FadeOutDelay) {
  if (!FadeImage) return;
  const engine::Ref<engine::Image> fade = FadeImage;
  fade->color.a = 0.0f;
  fade->gameObject().SetActive(true);
  auto sequence = engine::Tweens::MakeSequence();
  sequence.Insert(FadeInDelay, engine::Tweens::Fade(fade, 1.0f, FadeInDuration));
  // The fade-out waits for the fade-in and the hold: with 0.5, 0.5, 0 and 0.5 it starts at 1.0 s
  // and ends at 1.5 s.
  sequence.Insert(FadeInDuration + FadeInDelay + FadeOutDelay,
                  engine::Tweens::Fade(fade, 0.0f, FadeOutDuration));
  // Runs on unscaled time, as the dustbin moment freezes the clock right after starting it. The
  // image may be gone by the end, hence the check.
  sequence.SetUpdate(true).OnComplete(engine::Bind(*this, [fade] {
    if (fade) fade->gameObject().SetActive(false);
  }));
}

}  // namespace game
