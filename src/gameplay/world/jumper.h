#pragma once

#include "engine/engine.h"
#include "engine/physics/rigidbody.h"

namespace game {

// A jump pad: the truck that drives onto it is thrown up at 25 units a second and pushed on
// along the world's z axis, whatever way the pad faces; the pad's animator plays its "IsJump".
class Jumper : public engine::Component {
 public:
  static constexpr float kLaunchSpeed = 25.0f;  // upward, units per second
  static constexpr float kForwardPush = 2.0f;   // added along world z

  engine::Ref<engine::Rigidbody> rb;  // the body launched last

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void PlayJump() const;
  void Launch(const engine::Ref<engine::Rigidbody>& body);
};

}  // namespace game
