#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace game {

// Walks its object round a loop of points: straight at the next point at a steady speed,
// turning smoothly to face it, on to the following one when it is near enough, and back to the
// first after the last. A sound (a bark) may play at every point.
class DogWaypointWalker : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> waypoints;
  float moveSpeed = 2.0f;  // units per second
  float rotateSpeed = 5.0f;
  float reachDistance = 0.2f;
  int currentWaypointIndex = 0;
  engine::Ref<engine::AudioSource> audioSource;  // optional

  void Update() override;
};

}  // namespace game
