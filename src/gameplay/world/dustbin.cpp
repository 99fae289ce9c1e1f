#include "gameplay/world/dustbin.h"

#include "gameplay/modes/career_controller.h"
#include "state/sound_manager.h"

namespace game {

// The city's dustbin steps (the phone job's count and the city's slow motion) are not wired here
// yet: a city dustbin acts as without a city controller, and stays.
void Dustbin::OnTriggerEnter(engine::Collider& other) {
  const engine::Ref<CareerController> career = LevelContact(other);
  if (!career) return;
  if (SoundManager::instance) SoundManager::instance->PlayDustbinSfx();
  career->GarbageCollected();
  career->DustbinReached();
  Hide();
}

}  // namespace game
