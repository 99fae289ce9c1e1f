#pragma once

#include <vector>

namespace engine {

// A curve of scene data: keys with a value and the slopes on either side, joined by cubic
// Hermite pieces. Before the first key and after the last the curve holds that key's value.
class AnimationCurve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving it
  };

  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<Key> keys);

  // A straight line between two points.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat at both ends: starts and ends gently.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Leaves the start at twice the straight line's slope and arrives flat: fast, then slowing.
  static AnimationCurve EaseOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
