#pragma once

#include <cstdint>

#include "engine/anim/animation_curve.h"
#include "engine/engine.h"

namespace game {

// A platform that pulls the cars on it toward its centre: every physics step a car stays in its
// trigger, a force toward the centre, scaled by `forceCurve` at the car's distance, acts on the
// car's body. Only a collider that sits on its body's own object is pulled, so a truck is pulled
// through its first collider, the one on its root.
class MagneticPlatform : public engine::Component {
 public:
  static constexpr float kSamePlace = 0.00001f;  // nearer than this there is no direction

  float magneticForce = 10.0f;
  // The pull by distance; outside its keys it holds its end values, so the default pulls only
  // within one unit, fully at the centre.
  engine::AnimationCurve forceCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  uint32_t carLayer = 0;  // the layers that are pulled
  // The last step's result, for the editor's drawing.
  engine::Vector3 lastCarPosition{0.0f};
  engine::Vector3 lastForceApplied{0.0f};
  bool isCarInTrigger = false;

  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
