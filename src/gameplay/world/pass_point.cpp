/*
 * Handles the truck driving through a checkpoint or stunt point. OnTriggerEnter swaps the marker
 * for the effect and counts the pass through the subclass's CountForJob. With a level controller
 * present it hands over the reset position and schedules just the hiding; otherwise the subclass's
 * PassedOutsideALevel reacts, and both the hiding and the return are scheduled.
 */
#include "gameplay/world/pass_point.h"

#include "gameplay/missions/job_progress.h"
#include "gameplay/modes/career_controller.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/player_contact.h"
#include "state/save_data.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

namespace {

void PlayCheckpoint() {
  if (SoundManager::instance) SoundManager::instance->PlayCheckpointCollect();
}

}  // namespace

PassPoint::PassPoint() {
  // Invoke reaches On and Off by these strings, so they must match the names used in
  // OnTriggerEnter.
  RegisterMethod("On", [this] { On(); });
  RegisterMethod("Off", [this] { Off(); });
}

void PassPoint::On() {
  Show();
  SetShown(Obj, true);
}

void PassPoint::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  SetShown(Obj, false);
  SetShown(Effect, true);
  CountForJob();
  if (const engine::Ref<CareerController> career = CareerController::instance) {
    PlayCheckpoint();
    career->ResetPosition = ResetPos;
    Invoke("Off", kOffSeconds);
    return;
  }
  PassedOutsideALevel();
  Invoke("Off", kOffSeconds);
  // Both delays start at the pass, so the point stays hidden from 1 s to 9 s after it, 8 s in all.
  Invoke("On", kOnSeconds);
}

void CheckPoint::CountForJob() {
  game::CountForJob(PhoneMission::kCheckPointJob);
}

void CheckPoint::PassedOutsideALevel() {
  PlayCheckpoint();
}

void StuntPoint::CountForJob() {
  game::CountForJob(PhoneMission::kStuntJob);
}

// In the city a stunt point cheers and pays 10 coins.
void StuntPoint::PassedOutsideALevel() {
  if (SaveData::CurrentMode == SaveData::kCityMode) {
    if (SoundManager::instance) SoundManager::instance->PlayAmazing();
    if (CityController::instance) CityController::instance->CoinCollect(kCityStuntValue);
    return;
  }
  PlayCheckpoint();
}

}  // namespace game
