#pragma once

#include "engine/engine.h"
#include "gameplay/vehicle/mardel_ui_controller.h"

namespace game {

// A zone in a level that holds one driving button down while the player's truck is inside, as
// if the player held it; a truck entering at 150 km/h or more also marks the cinematic camera.
class OnTriggerNose : public engine::Component {
 public:
  static constexpr float kCinematicSpeed = 150.0f;

  engine::Ref<Mardel_UIController> mardel_UIController;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
