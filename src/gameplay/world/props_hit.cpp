/*
 * Plays the football sound when an object tagged as the player hits the prop; without a sound
 * manager the hit is silent.
 */
#include "gameplay/world/props_hit.h"

#include "engine/physics/collision.h"
#include "gameplay/world/player_tags.h"
#include "state/sound_manager.h"

namespace game {

void PropsHit::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag(kPlayerTag) &&
      SoundManager::instance)
    SoundManager::instance->PlayFootballHit();
}

}  // namespace game
