#pragma once

#include "engine/engine.h"

namespace game {

// A sign or an arrow that keeps turning toward the player's truck (a checkpoint arrow) or its
// back to it (a billboard) while the truck is farther than `stoppingDistance`; nearer, it holds
// its heading. In the city it picks up the driven truck every 5 s; elsewhere it watches only the
// object the scene gave it.
class playerLook : public engine::Component {
 public:
  static constexpr float kFirstLook = 1.0f;  // seconds after start
  static constexpr float kLookEvery = 5.0f;

  engine::Ref<engine::GameObject> playerObject;  // the truck to watch
  float stoppingDistance = 20.0f;
  bool distance = false;      // the truck is within stoppingDistance
  bool IsCheckPoint = false;  // true: face the truck; false: turn the back to it
  engine::Quaternion targetRotation = engine::IdentityRotation();

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetCUrrentVehicle();
};

}  // namespace game
