#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"

namespace game {

// Shows or hides a scene object a screen holds. Every such object is scene data; one the scene
// left out is skipped rather than ending the screen's step.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace game
