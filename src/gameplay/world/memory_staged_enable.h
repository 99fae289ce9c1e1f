#pragma once

#include <vector>

#include "engine/engine.h"

namespace game {

// Brings heavy parts of a scene in one after another instead of all on the first frame: shows
// the objects of the list in order, one per `delayBetweenObjects` seconds of play, then waits
// once more and removes its own object.
class EnableComponentsDelay : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> gameObjectsToEnable;
  float delayBetweenObjects = 1.0f;
  engine::WaitSeconds wait{1.0};  // made at start from the delay

  void Start() override;

 private:
  engine::Routine EnableObjectsWithDelay();
};

}  // namespace game
