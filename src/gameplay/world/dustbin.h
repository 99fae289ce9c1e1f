#pragma once

#include "gameplay/world/pick_up.h"

namespace game {

// A dustbin, and the garbage site, which is made of the same trigger: in career and stunt levels
// the truck empties it for the level controller, and it stays gone. In the city it counts for a
// dustbin job, with the city's dustbin moment, and goes. The open world leaves it.
class Dustbin : public PickUp {
 public:
  Dustbin() { ShowsBy("On"); }
  void On() { Show(); }
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
