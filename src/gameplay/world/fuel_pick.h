#pragma once

#include "gameplay/world/pick_up.h"

namespace game {

// A fuel can on the road: the truck takes it for 10 units of fuel, and it counts for the fuel
// phone job. In the city it comes back after 10 s; elsewhere a taken can stays gone.
class FuelPick : public PickUp {
 public:
  static constexpr float kComeBackSeconds = 10.0f;

  engine::Prefab HitParticle;  // copied where the can was taken
  float RefillAmount = 10.0f;

  FuelPick() { ShowsBy("DelayOn"); }
  void DelayOn() { Show(); }
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
