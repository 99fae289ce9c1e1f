#pragma once

#include "engine/game_object.h"

namespace game {

// The truck and all its parts carry "Player"; the driver on foot carries "Character" on his
// capsule's object.
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kCharacterTag = "Character";

// A part of the truck: the object itself, or the root of its hierarchy, carries "Player".
inline bool IsTruckPart(engine::GameObject& go) {
  return go.CompareTag(kPlayerTag) || go.transform().root().gameObject().CompareTag(kPlayerTag);
}

}  // namespace game
