/*
 * Handles the truck touching a fuel can: job count, effect, sound and refill come first, then the
 * can hides and, in the city, schedules its own return.
 */
#include "gameplay/world/fuel_pick.h"

#include "gameplay/missions/job_progress.h"
#include "gameplay/world/fuel_tank.h"
#include "gameplay/world/player_contact.h"
#include "state/save_data.h"
#include "state/sound_manager.h"

namespace game {

void FuelPick::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  // Without the job's HUD the count still rises.
  CountForJob(PhoneMission::kFuelJob, true);
  PlayEffect(HitParticle);
  if (SoundManager::instance) SoundManager::instance->PlayFuelSfx();
  // The tank caps the refill at maxFuel: a can taken at 95 of 100 adds only 5.
  if (const engine::Ref<FuelTank> tank = FuelTank::instance) tank->RefillFuel(RefillAmount, false);
  Hide();
  if (SaveData::CurrentMode == SaveData::kCityMode) Invoke("DelayOn", kComeBackSeconds);
}

}  // namespace game
