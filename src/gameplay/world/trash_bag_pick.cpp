#include "gameplay/world/trash_bag_pick.h"

#include "gameplay/modes/career_controller.h"
#include "gameplay/world/player_contact.h"
#include "state/save_data.h"
#include "state/sound_manager.h"

namespace game {

namespace {
constexpr int kCity = 3;
}  // namespace

void TrashBagPick::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  const int mode = SaveData::CurrentMode;
  // The phone job's count of city bags is not wired here yet; the bag still goes and comes back.
  if (mode == CareerController::kCareerMode)
    if (const engine::Ref<CareerController> career = CareerController::instance)
      career->TrashCollected();
  PlayHitEffect();
  if (SoundManager::instance) SoundManager::instance->PlayGarbageSfx();
  Hide();
  if (mode == kCity) Invoke("DelayOn", kComeBackSeconds);
}

void TrashBagPick::PlayHitEffect() {
  PlayEffect(HitParticle);
}

}  // namespace game
