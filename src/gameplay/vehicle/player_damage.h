#pragma once

#include "engine/engine.h"
#include "engine/physics/collision.h"

namespace game {

// Turns a truck's hard knocks in the city into damage, at most one every 3 s of play. Any knock
// that counts (outside career and stunt levels, against something that is neither the truck
// itself nor marked "NoDamage") starts the cool-down, hard or not.
class PlayerDamage : public engine::Component {
 public:
  static constexpr float kCoolDownSeconds = 3.0f;
  // Ten times the relative speed above which a knock takes a health point.
  static constexpr float kHardKnock = 30.0f;

  bool CanHit = true;

  PlayerDamage();
  void OnCollisionEnter(const engine::Collision& collision) override;
  void CoolDown();
};

}  // namespace game
