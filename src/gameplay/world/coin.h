#pragma once

#include "gameplay/world/pick_up.h"

namespace game {

// A coin on a course: in career and stunt levels the truck takes it for the level controller to
// pay, and it stays gone. In the city it pays 10 through the city controller, counts for a coin
// job and comes back 10 s later. The open world leaves it where it is.
class Coin : public PickUp {
 public:
  static constexpr int kCityCoinValue = 10;
  static constexpr float kComeBackSeconds = 10.0f;

  Coin() { ShowsBy("On"); }
  void On() { Show(); }
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
