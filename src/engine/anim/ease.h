#pragma once

namespace engine {

// How a tween moves between its start and end: the share of the way done at a share of the
// time. Back overshoots a little before settling.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  OutBounce,
};

// t is clamped to 0..1; every ease gives 0 at 0 and 1 at 1.
float EaseValue(Ease ease, float t);

}  // namespace engine
