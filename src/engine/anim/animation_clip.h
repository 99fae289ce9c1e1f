#pragma once

#include <string>
#include <vector>

namespace engine {

// A call made by name to the animated object's components when a clip's play passes `time`.
struct AnimationEvent {
  float time = 0.0f;
  std::string method;
};

// One animation of an animator state: its length, whether it repeats, and its timed events.
struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;
};

}  // namespace engine
