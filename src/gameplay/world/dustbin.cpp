#include "gameplay/world/dustbin.h"

#include "gameplay/missions/job_progress.h"
#include "gameplay/missions/timer.h"
#include "gameplay/modes/career_controller.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/player_contact.h"
#include "state/save_data.h"
#include "state/sound_manager.h"

namespace game {

namespace {

void PlayDustbin() {
  if (SoundManager::instance) SoundManager::instance->PlayDustbinSfx();
}

}  // namespace

void Dustbin::OnTriggerEnter(engine::Collider& other) {
  if (const engine::Ref<CareerController> career = LevelContact(other)) {
    PlayDustbin();
    career->GarbageCollected();
    career->DustbinReached();
    Hide();
    return;
  }
  if (!IsPlayer(other) || SaveData::CurrentMode != SaveData::kCityMode) return;
  const engine::Ref<CityController> city = CityController::instance;
  if (!city) return;
  // A city dustbin belongs to a dustbin job: reached outside one it goes without a word. A
  // reached one is never shown again by the code; the job's markers show it for its next run.
  const engine::Ref<PhoneMission> phone = PhoneMission::Instance;
  const int job = phone ? phone->MissionType : PhoneMission::kNoJob;
  if (Timer::Instance &&
      (job == PhoneMission::kDustbinJob || job == PhoneMission::kDustbinThenSiteJob)) {
    PlayDustbin();
    CountForJob(job);
    city->DustbinReached();
  }
  Hide();
}

}  // namespace game
