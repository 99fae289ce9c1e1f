/*
 * Maps a share of time to a share of the way with one stateless formula per ease; the piecewise
 * bounce has its own helper.
 */
#include "engine/anim/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kBack = 1.70158f;

// Four equally steep parabolas, lifted so that neighbours meet at 1: t = 0.5 falls in the second,
// shifts to about -0.045 and gives 0.766.
float Bounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // Clamping alone would let NaN through, so it becomes 0 first.
  t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
  constexpr float pi = std::numbers::pi_v<float>;
  const float u = 1.0f - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * pi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * pi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - u * u;
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - u * u * u;
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Ease::InBack:
      // Dips to about -0.1 near t = 0.42; OutBack mirrors it and peaks near 1.1, so results can
      // leave 0..1.
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack:
      return 1.0f - ((kBack + 1.0f) * u * u * u - kBack * u * u);
    case Ease::OutBounce:
      // Returns the end exactly, free of rounding in the last parabola.
      return t >= 1.0f ? 1.0f : Bounce(t);
  }
  return t;
}

}  // namespace engine
