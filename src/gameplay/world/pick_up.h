#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace game {

class CareerController;

// The level controller that a contact reaches: the player's truck, in a career or stunt level
// with its controller. Missing for anything else.
engine::Ref<CareerController> LevelContact(engine::Collider& other);

// What the pick-ups share: each shows and hides its own object, and a delayed call by name
// shows it again, which still runs while the object is hidden.
class PickUp : public engine::Component {
 public:
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
  // A copy of `effect` where this pick-up stands. Pick-ups that come back take many, so each copy
  // lives as long as its longest effect and no longer.
  void PlayEffect(const engine::Prefab& effect);

 protected:
  // `name` becomes a method that delayed calls and scene data reach: it shows this object again.
  void ShowsBy(const char* name) {
    RegisterMethod(name, [this] { Show(); });
  }
};

}  // namespace game
