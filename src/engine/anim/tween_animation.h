#pragma once

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A tween set up in scene data on the object it animates (an icon's pulse, a spinning badge).
// It is made when the object wakes, plays at once when `autoPlay` is set, and can be paused and
// played again from where it stands.
class TweenAnimation : public Component {
 public:
  enum class Kind { Move, LocalMove, AnchorPos, Rotate, LocalRotate, Scale, Fade, Fill };

  Kind kind = Kind::Scale;
  // The end value of the vector kinds (AnchorPos uses x and y).
  Vector3 endValue{1.0f};
  // The end value of Fade (alpha) and Fill.
  float endFloat = 1.0f;
  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  RotateMode rotateMode = RotateMode::Fast;
  bool useUnscaledTime = false;
  bool autoPlay = true;

  // Plays from where it was paused; once it has ended, plays it again from the start.
  void Play();
  void Pause();
  bool IsPlaying() const { return tween_.IsPlaying(); }
  const Tween& tween() const { return tween_; }

  void Awake() override;
  void OnDestroy() override { tween_.Kill(); }

 private:
  Tween Make();
  Tween tween_;
};

}  // namespace engine
