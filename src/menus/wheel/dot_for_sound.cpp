/*
 * Passes each collision on to the current wheel as a tick sound, and fills an unset pointSprite
 * from its own object.
 */
#include "menus/wheel/dot_for_sound.h"

#include "engine/game_object.h"
#include "menus/wheel/fortune_wheel.h"

namespace game::Brisvane {

void DotForSound::Start() {
  if (!pointSprite) pointSprite = GetComponent<engine::SpriteRenderer>();
}

void DotForSound::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
  if (auto wheel = FortuneWheel::Instance()) wheel->PlayHitClip();
}

}  // namespace game::Brisvane
