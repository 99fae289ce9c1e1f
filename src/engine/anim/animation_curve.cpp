/*
 * Builds cubic curves and samples them: the factories only choose values and slopes, and the
 * constructor's sort by time is what lets Evaluate find the piece around a time by binary search.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep the order they were given in.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::EaseOut(float t0, float v0, float t1, float v1) {
  const float slope = t1 != t0 ? 2.0f * (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The returns above leave time strictly between the outer keys, so next - 1 and next both exist.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Slopes are per unit of time, so span scales them to s. Linear(0, 0, 2, 4) at time 1: 0.5 + 2 -
  // 0.5 = 2.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
         (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
