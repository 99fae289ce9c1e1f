#pragma once

#include "engine/engine.h"

namespace game {

// The walk-in zone of a parked truck. The driver on foot (tag "Character" on the touching
// collider's own object) walking in or out tells the mode's controller (the career's in career
// and stunt levels, the city's in the city) which truck he stands at, and so shows or hides the
// enter button; the truck itself and everything else are ignored. The open world has no parked
// trucks to get into.
class DummyCar : public engine::Component {
 public:
  int Index = 0;                              // the parked truck's slot
  engine::Ref<engine::GameObject> Indicator;  // the marker over the parked truck
  engine::Ref<engine::GameObject> Zone;       // the zone's visual
  // Where the driver stands after getting out of this truck.
  engine::Ref<engine::GameObject> PlayerSpawnPos;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void Detect(const engine::Collider& other, bool isEnter) const;
};

}  // namespace game
