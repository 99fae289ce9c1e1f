#pragma once

#include "gameplay/world/pick_up.h"

namespace game {

// A trash bag. The truck takes it in every mode, with its effect and sound, but only a career
// level and a city trash-bag job count it; in the city it comes back after 10 s.
class TrashBagPick : public PickUp {
 public:
  static constexpr float kComeBackSeconds = 10.0f;

  // The effect copied where the bag stood; each copy goes once its effect has played.
  engine::Prefab HitParticle;

  TrashBagPick() { ShowsBy("DelayOn"); }
  void DelayOn() { Show(); }
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
