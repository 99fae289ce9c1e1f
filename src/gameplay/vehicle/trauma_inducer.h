#pragma once

#include "engine/engine.h"

namespace game {

// A blast effect: `Delay` seconds after it starts it plays its particle effects and shakes
// every camera-shake receiver within `Range`, the nearer the harder.
class TraumaInducer : public engine::Component {
 public:
  float Delay = 1.0f;
  float MaximumStress = 0.6f;  // trauma at distance 0
  float Range = 45.0f;

  void Start() override;

 private:
  engine::Routine Blast();
};

}  // namespace game
