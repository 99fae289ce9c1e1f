/*
 * Decides whether a contact concerns a level and spawns the short-lived effect copies of the
 * pick-ups.
 */
#include "gameplay/world/pick_up.h"

#include <algorithm>

#include "engine/render/particle_system.h"

#include "gameplay/modes/career_controller.h"
#include "gameplay/world/player_contact.h"
#include "state/save_data.h"

namespace game {

engine::Ref<CareerController> LevelContact(engine::Collider& other) {
  if (!IsPlayer(other)) return nullptr;
  const int mode = SaveData::CurrentMode;
  if (!SaveData::IsLevelMode(mode)) return nullptr;
  return CareerController::instance;
}

void PickUp::PlayEffect(const engine::Prefab& effect) {
  if (!effect.build) return;
  const engine::Transform& here = transform();
  auto copy = world().Instantiate(effect, here.position(), here.rotation());
  float life = 0.0f;
  // The longest part sets the copy's life: durations of 1 s and 2.5 s give 2.5 s, and a copy
  // without particle systems gets 0.
  for (const auto& part : copy->GetComponentsInChildren<engine::ParticleSystem>(true))
    life = std::max(life, part->duration);
  world().Destroy(copy, life);
}

}  // namespace game
