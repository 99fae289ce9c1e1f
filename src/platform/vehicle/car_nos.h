#pragma once

#include "engine/engine.h"

namespace vehicle {

// A car's NOS bottle: while the driver holds NOS and the gauge is not empty, the engine pulls
// harder by `torqueMultiplier` per cent; the gauge drains meanwhile and fills again otherwise.
// Once it runs dry the boost waits for NOS to be let go.
// The car controller looks for it on the car or among its children.
class CarNos : public engine::Component {
 public:
  float torqueMultiplier = 20.0f;
  float nosAmount = 1.0f;       // the gauge, 0..1
  float drainRate = 0.25f;      // per second while boosting
  float regenerateRate = 0.1f;  // per second otherwise

  bool boosting() const { return boosting_; }

 private:
  friend class CarController;
  bool boosting_ = false;
  bool exhausted_ = false;
};

}  // namespace vehicle
