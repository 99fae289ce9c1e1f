#include "gameplay/world/fuel_tank.h"

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/audio/audio_listener.h"
#include "engine/bind.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/modes/city_truck_records.h"
#include "gameplay/vehicle/player_stats.h"
#include "platform/analytics/analytics.h"
#include "services/ads_calling.h"
#include "services/interstitial_request.h"
#include "state/save_data.h"
#include "state/shown.h"

namespace game {

engine::StaticRef<FuelTank> FuelTank::instance;

void FuelTank::Start() {
  instance = this;
  currentFuel = maxFuel;
  UpdateFuelUI();
  wait = engine::WaitRealSeconds(kBannerDelaySeconds);
}

void FuelTank::OnEnable() {
  // Hidden in the middle of the empty-tank steps, the tank lost them with its routines; a tank
  // left dry with no panel to refill it would hold play for good.
  if (holding_ && !panelUp_) sequence_ = StartCoroutine(EmptyTank());
}

void FuelTank::Update() {
  if (panelUp_) {
    KeepFrozen();
    return;
  }
  // Without the phone jobs there is no telling whether a job runs, and no fuel is used.
  if (currentFuel != 0.0f && IsConsumeFuel && phoneMission && !phoneMission->CanCheckMission)
    ConsumeFuel(FuelConsumeRate);
}

void FuelTank::KeepFrozen() {
  // Other panels close to full speed and sound (the phone, a truck offer, the pause menu, a
  // question panel's No): play must not run on behind the refill panel, nor a truck delivered
  // meanwhile drive off, until the tank is refilled.
  if (time().timeScale() != 0.0f) time().set_timeScale(0.0f);
  if (engine::AudioListener::volume() != 0.0f) engine::AudioListener::set_volume(0.0f);
  HoldTruck(true);
}

bool FuelTank::InCity() const {
  return SaveData::CurrentMode == SaveData::kCityMode;
}

void FuelTank::ConsumeFuel(float amount) {
  if (InCity() && CityController && CityController->IsPaused) return;
  currentFuel = std::max(currentFuel - time().deltaTime() * amount, 0.0f);
  UpdateFuelUI();
}

void FuelTank::SetCurrentFuel(float c) {
  currentFuel = c;
  UpdateFuelUI();
}

void FuelTank::RefillFuel(float amount, bool /*isSfx*/) {
  currentFuel = std::min(currentFuel + amount, maxFuel);
  UpdateFuelUI();
}

void FuelTank::Record() {
  if (!InCity() || !CityController || !CityController->Korv_Player) return;
  const engine::GameObject& truck = *CityController->Korv_Player;
  if (const auto& stats = stats_.Get(truck)) stats->CurrentFuel = currentFuel;
  engine::Prefs::Of(world()).SetFloat(key_.For(CityController->DummyCarIndex, truck.name()),
                                      currentFuel);
}

void FuelTank::UpdateFuelUI() {
  Record();
  if (currentFuel != 0.0f) {
    ShowLevel();
    return;
  }
  // Once dry, a second report of the empty tank (a top-up drained again) must not hide the
  // panel's buttons for good, speed frozen play up, take the clock's saved state (already
  // stopped) for the one to restore, nor start a second sequence.
  if (holding_) return;
  SetShown(FuelFillBtn, false);
  time().set_timeScale(kEmptyTimeScale);
  engine::AudioListener::set_volume(0.0f);
  if (!fuelFillImage || !FuelFillBtn) return;
  fuelFillImage->set_fillAmount(0.0f);
  holding_ = true;
  if (phoneMission) {
    temp = phoneMission->IsMissionTimer;
    phoneMission->IsMissionTimer = false;
  }
  sequence_ = StartCoroutine(EmptyTank());
}

void FuelTank::ShowLevel() {
  if (fuelIconAnim && fuelIcon && fuelIcon->gameObject().activeInHierarchy()) {
    const bool low = currentFuel <= kLowFuel;
    if (low && !fuelIconAnim->IsPlaying()) fuelIconAnim->Play();
    if (!low && fuelIconAnim->IsPlaying()) fuelIconAnim->Pause();
  }
  if (fillImage && maxFuel > 0.0f) fillImage->set_fillAmount(currentFuel / maxFuel);
}

void FuelTank::HoldTruck(bool held) {
  if (!InCity() || !CityController || !CityController->Korv_Player) return;
  if (auto body = CityController->Korv_Player->GetComponent<engine::Rigidbody>())
    body->set_isKinematic(held);
}

engine::Routine FuelTank::EmptyTank() {
  co_await wait;
  time().set_timeScale(kBannerTimeScale);
  if (FuelLowText) FuelLowText->gameObject().SetActive(true);
  co_await engine::WaitRealSeconds(kBannerSeconds);

  if (FuelLowText) FuelLowText->gameObject().SetActive(false);
  SetShown(FuelRefillPanel, true);
  panelUp_ = true;
  KeepFrozen();
  if (!fuelFillImage) co_return;
  engine::Tweens::Fill(fuelFillImage, 1.0f, kFillSeconds)
      .SetDelay(kFillDelaySeconds)
      .SetUpdate(true)
      .OnComplete(engine::Bind(*this, [this] { SetShown(FuelFillBtn, true); }));
}

void FuelTank::FuelRewarded() {
  HoldTruck(false);
  if (holding_) {
    // The offer clock stopped with the empty tank runs again as it ran before, whichever
    // button ended the hold.
    holding_ = panelUp_ = false;
    StopCoroutine(sequence_);
    RestartOfferClock();
  }
  RefillFuel(kRefill, false);
  time().set_timeScale(1.0f);
  SetShown(FuelRefillPanel, false);
  engine::AudioListener::set_volume(1.0f);
  analytics::Analytics::Of(world()).LogEvent("ZR_FuelRefill_Ad");
}

void FuelTank::RestartOfferClock() {
  if (phoneMission) phoneMission->IsMissionTimer = phoneMission->IsMissionTimer || temp;
}

void FuelTank::OfferVideoRefill() {
  if (auto ads = AdsCalling())
    ads->ShowRewardedVideoWithPanel(AdHandler::RewardUserDelegate(*this, &FuelTank::VideoRewarded),
                                    "WOULD YOU LIKE TO FILL YOUR TANK?");
}

void FuelTank::VideoRewarded() {
  RefillFuelByVideo();
  // The reward closes the question panel, or it would stay up over running play.
  if (auto ads = AdsCalling()) ads->AfterReward();
}

void FuelTank::RefillFuelByVideo() {
  if (phoneMission) {
    phoneMission->PutOffDueOffer();
    RestartOfferClock();
  }
  if (InCity() && CityController && CityController->Korv_Player)
    if (auto stats = CityController->Korv_Player->GetComponent<PlayerStats>())
      if (stats->CurrentHealth <= kHealthLow) stats->CurrentHealth += kHealthTopUp;
  // The key the interstitial convention writes; no ad is asked for here.
  engine::Prefs::Of(world()).SetInt(kLoadInterstitialAdKey, 5);
  FuelRewarded();
}

}  // namespace game
