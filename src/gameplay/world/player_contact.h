#pragma once

#include "engine/physics/collider.h"
#include "gameplay/world/player_tags.h"

namespace game {

// The player's truck, by the collider that touched: its own object or the root of its hierarchy
// carries the tag "Player" (a truck's untagged part still counts). The driver on foot does not.
inline bool IsPlayer(engine::Collider& other) {
  return IsTruckPart(other.gameObject());
}

}  // namespace game
