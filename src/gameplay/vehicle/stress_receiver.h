#pragma once

#include "engine/engine.h"

namespace game {

// Camera shake, on an object below the camera rig. Trauma (0..1) drives smooth noise offsets of
// the object's local position and rotation, and falls by 1 per second of play. The offsets are
// applied as differences, so whatever else moves the object keeps doing so under the shake.
class StressReceiver : public engine::Component {
 public:
  float _trauma = 0.0f;
  engine::Vector3 _lastPosition{0.0f};
  engine::Vector3 _lastRotation{0.0f};                           // Euler angles, degrees
  float TraumaExponent = 1.0f;                                   // shake = trauma to this power
  engine::Vector3 MaximumAngularShake{5.0f, 5.0f, 5.0f};         // degrees per axis
  engine::Vector3 MaximumTranslationShake{0.75f, 0.75f, 0.75f};  // units per axis

  void InduceStress(float Stress);
  void Update() override;

 private:
  // How hard the camera shakes now; no trauma means no shake, whatever the exponent.
  float Shake() const;
};

}  // namespace game
