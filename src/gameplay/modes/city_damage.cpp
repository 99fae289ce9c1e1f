// The city truck's damage: hard knocks take health points, the last one wrecks the truck and
// leads to the repair panel; falling into the water, in the truck or on foot, ends the visit.

#include "engine/audio/audio_listener.h"
#include "engine/bind.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/missions/truck_offer_manager.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/modes/city_truck_records.h"
#include "gameplay/world/fuel_tank.h"
#include "platform/analytics/analytics.h"
#include "platform/vehicle/car_controller.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

namespace {

void MoveTo(const engine::Ref<engine::GameObject>& object,
            const engine::Ref<engine::GameObject>& truck) {
  if (!object || !truck) return;
  object->transform().set_position(truck->transform().position());
  object->transform().set_rotation(truck->transform().rotation());
}

}  // namespace

void CityController::Damaged(bool isDamage) {
  if (!isDamage || !Korv_Player || !Korv_Player->GetComponent<vehicle::CarController>()) return;
  auto stats = DrivenStats();
  if (!stats) return;
  maxHealth = 8;
  stats->CurrentHealth -= 1;
  // Stored before the wreck's clamp: a knock at 0 stores -1, which reads as no record.
  engine::Prefs::Of(world()).SetInt(DamageRecordKey(DummyCarIndex, Korv_Player->name()),
                                    stats->CurrentHealth);
  ShowHealth(static_cast<float>(stats->CurrentHealth) / static_cast<float>(maxHealth));
  if (stats->CurrentHealth > 0) {
    UpdateDamageAnim();
    return;
  }
  SetShown(repairButton, false);
  stats->CurrentHealth = 0;
  if (SoundManager::instance) SoundManager::instance->StopOpenWorldBG();
  ResetKorvInput();
  time().set_timeScale(kWreckTimeScale);
  IsPaused = true;
  if (!repairFillImage || !repairButton) return;
  repairFillImage->set_fillAmount(0.0f);
  StartCoroutine(DelayRepairPanel());
  UpdateDamageAnim();
}

// Each step reaches the truck being driven at that moment: the player may get out during the
// lead-in, and the panel must still come up, or play would stay slowed with nothing to end it.
engine::Routine CityController::DelayRepairPanel() {
  MoveTo(ExplosionEffect, Korv_Player);
  MoveTo(DestroyTruck, Korv_Player);
  co_await engine::NextFrame();

  SetShown(ExplosionEffect, true);
  SetShown(Korv_Player, false);
  SetShown(DestroyTruck, true);
  co_await engine::WaitSeconds(kWreckStepSeconds);

  SetShown(InGameRepairText, true);
  co_await engine::WaitSeconds(kWreckStepSeconds);

  SetShown(RepairPanel, true);
  SetShown(Korv_Player, true);
  SetShown(DestroyTruck, false);
  SetShown(ExplosionEffect, false);
  SetShown(InGameRepairText, false);
  if (const auto body = DrivenBody()) body->set_isKinematic(true);
  engine::AudioListener::set_volume(0.0f);
  co_await engine::WaitSeconds(kWreckStepSeconds);

  time().set_timeScale(0.0f);
  if (!repairFillImage) co_return;
  engine::Tweens::Fill(repairFillImage, 1.0f, kRepairFillSeconds)
      .SetDelay(kRepairFillDelay)
      .SetUpdate(true)
      .OnComplete(engine::Bind(*this, [this] { SetShown(repairButton, true); }));
}

void CityController::RepairCar() {
  currentHealth = maxHealth;
  // A whole-number division: a full bar.
  if (maxHealth != 0) ShowHealth(static_cast<float>(currentHealth / maxHealth));
  if (auto stats = DrivenStats()) stats->CurrentHealth = maxHealth;
  SetShown(RepairPanel, false);
  IsPaused = false;
  time().set_timeScale(1.0f);
  engine::AudioListener::set_volume(1.0f);
  if (const auto body = DrivenBody()) body->set_isKinematic(false);
  if (SoundManager::instance) SoundManager::instance->PlayGameplayBG();
  ResetKorvInput();
  if (phoneMission) phoneMission->PutOffDueOffer();
  if (fuelTank) fuelTank->TopUpLowTank();
  if (repairIconAnim && repairIconAnim->IsPlaying()) repairIconAnim->Pause();
}

void CityController::LevelFailed() {
  StartCoroutine(DelayFailed());
}

engine::Routine CityController::DelayFailed() {
  // The phone and the truck offers are put away.
  if (phoneMission) phoneMission->gameObject().SetActive(false);
  if (OfferPanel) OfferPanel->gameObject().SetActive(false);  // no more truck offers
  SetWaterFilters(true);
  co_await engine::WaitRealSeconds(kDrownSeconds);

  if (SoundManager::instance) SoundManager::instance->PlayLevelFail();
  SetShown(Wasted_Panel, true);
  co_await engine::WaitRealSeconds(kWastedSeconds);

  SetShown(Wasted_Panel, false);
  if (SoundManager::instance) SoundManager::instance->StopAllBG();
  SetShown(Korv_Player, false);
  SetShown(Fail_Panel, true);
  SetWaterFilters(false);
  analytics::Analytics::Of(world()).LogEvent("ZR_CityFellInWater");
}

void CityController::SetWaterFilters(bool on) {
  for (const auto* filter : {&waterCharacter, &waterKorv, &colorCharacter, &colorKorv})
    if (*filter) (*filter)->set_enabled(on);
}

}  // namespace game
