#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"

namespace game {

// Shows or hides a panel object of scene data; one the scene left out is skipped.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace game
