#include "gameplay/world/trash_bag_pick.h"

#include <algorithm>

#include "engine/render/particle_system.h"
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

// A city bag comes back every 10 s, so the copies must not pile up: each lives as long as its
// longest effect.
void TrashBagPick::PlayHitEffect() {
  if (!HitParticle.build) return;
  const engine::Transform& here = transform();
  auto copy = world().Instantiate(HitParticle, here.position(), here.rotation());
  float life = 0.0f;
  for (const auto& effect : copy->GetComponentsInChildren<engine::ParticleSystem>(true))
    life = std::max(life, effect->duration);
  world().Destroy(copy, life);
}

}  // namespace game
