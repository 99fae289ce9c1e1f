#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace game {

// The player's truck, by the collider that touched: its own object or the root of its hierarchy
// carries the tag "Player" (a truck's untagged part still counts). The driver on foot does not.
inline bool IsPlayer(engine::Collider& other) {
  engine::GameObject& own = other.gameObject();
  return own.CompareTag("Player") || own.transform().root().gameObject().CompareTag("Player");
}

}  // namespace game
