#pragma once

#include <functional>

#include "engine/anim/tween.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class World;

enum class RotateMode {
  Fast,           // the shortest way to the end rotation
  FastBeyond360,  // each angle runs from where it is to the end angle, whole turns included
};

// Makes tweens. Each moves a property of its target from the value it has when the tween begins
// (after its delay) to the end value; the default ease is OutQuad and the default clock is
// scaled time.
class Tweens {
 public:
  // The alpha of an image's or text's colour.
  static Tween Fade(Ref<Graphic> target, float endAlpha, float duration);
  static Tween Fill(Ref<Image> target, float endFill, float duration);
  // Local scale.
  static Tween Scale(Ref<GameObject> target, const Vector3& endScale, float duration);
  static Tween Scale(Ref<GameObject> target, float endScale, float duration);
  // World and local position.
  static Tween Move(Ref<GameObject> target, const Vector3& endPosition, float duration);
  static Tween LocalMove(Ref<GameObject> target, const Vector3& endPosition, float duration);
  static Tween AnchorPos(Ref<RectTransform> target, const Vector2& endPosition, float duration);
  // World and local rotation, as Euler angles in degrees.
  static Tween Rotate(Ref<GameObject> target, const Vector3& endEuler, float duration,
                      RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Ref<GameObject> target, const Vector3& endEuler, float duration,
                           RotateMode mode = RotateMode::Fast);
  // Any float, read and written through the two functions.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  // Calls `callback` after `seconds`.
  static Tween DelayedCall(float seconds, std::function<void()> callback);
  static Sequence MakeSequence();

  // Ends every tween whose target is `target`; with `complete` each first jumps to its end.
  // Returns how many were ended.
  static int Kill(const Object& target, bool complete = false);
  // Tweens of the current world not yet ended.
  static int ActiveCount();

 private:
  static Tween Start(World& world, std::shared_ptr<TweenCore> core, float duration);
};

}  // namespace engine
