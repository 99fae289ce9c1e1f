#pragma once

#include "engine/engine.h"

namespace character {

// The driver on foot. At each physics step he walks over the ground the way the move input
// points (x right, y forward, each -1..1, seen from `viewpoint` when one is set) at up to
// `moveSpeed`, turning to face where he goes; gravity keeps him on the ground. A light push on
// the stick walks, a full one runs: `isWalking` and `isRunning` are what his animator shows as
// "IsWalking" and "IsRunning". He brings his own upright capsule and rigid body if the object has
// none. Hiding his object takes him out of the world; shown again he stands still.
class ThirdPersonCharacter : public engine::Component {
 public:
  engine::Vector2 moveInput{0.0f};
  float moveSpeed = 4.0f;                     // units per second at a full push
  float runThreshold = 0.6f;                  // push from which he runs
  float turnSpeed = 540.0f;                   // degrees per second
  engine::Ref<engine::GameObject> viewpoint;  // usually the on-foot camera

  bool isWalking = false;
  bool isRunning = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
};

}  // namespace character
