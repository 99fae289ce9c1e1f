#pragma once

#include "engine/engine.h"

namespace game {

// A failure zone: water and other kill regions. In the city the truck (tag "Player" on the
// touching collider or its root) and the driver on foot (tag "Character") both fail the visit;
// in career and stunt levels the truck fails the level and the driver on foot is put back; the
// open world has nothing to fail.
class LevelFail : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
