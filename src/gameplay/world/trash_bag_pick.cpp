#include "gameplay/world/trash_bag_pick.h"

#include "gameplay/missions/job_progress.h"
#include "gameplay/modes/career_controller.h"
#include "gameplay/world/player_contact.h"
#include "state/save_data.h"
#include "state/sound_manager.h"

namespace game {

void TrashBagPick::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  const int mode = SaveData::CurrentMode;
  if (mode == SaveData::kCareerMode)
    if (const engine::Ref<CareerController> career = CareerController::instance)
      career->TrashCollected();
  // A bag counts for a trash-bag job also in a scene without the job's HUD.
  if (mode == SaveData::kCityMode) CountForJob(PhoneMission::kTrashBagJob, true);
  PlayEffect(HitParticle);
  if (SoundManager::instance) SoundManager::instance->PlayGarbageSfx();
  Hide();
  if (mode == SaveData::kCityMode) Invoke("DelayOn", kComeBackSeconds);
}

}  // namespace game
