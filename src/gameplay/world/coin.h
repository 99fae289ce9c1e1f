#pragma once

#include "gameplay/world/pick_up.h"

namespace game {

// A coin on a course: in career and stunt levels the truck takes it for the level controller to
// pay, and it stays gone. The open world leaves it where it is.
class Coin : public PickUp {
 public:
  Coin() { ShowsBy("On"); }
  void On() { Show(); }
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
