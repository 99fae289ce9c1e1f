/*
 * Turns the component's scene settings into a running tween, made on waking and made anew when
 * played after its end.
 */
#include "engine/anim/tween_animation.h"

#include "engine/game_object.h"

namespace engine {

Tween TweenAnimation::Make() {
  Ref<GameObject> self(&gameObject());
  Tween t;
  switch (kind) {
    case Kind::Move:
      t = Tweens::Move(self, endValue, duration);
      break;
    case Kind::LocalMove:
      t = Tweens::LocalMove(self, endValue, duration);
      break;
    case Kind::AnchorPos:
      t = Tweens::AnchorPos(GetComponent<RectTransform>(), {endValue.x, endValue.y}, duration);
      break;
    case Kind::Rotate:
      t = Tweens::Rotate(self, endValue, duration, rotateMode);
      break;
    case Kind::LocalRotate:
      t = Tweens::LocalRotate(self, endValue, duration, rotateMode);
      break;
    case Kind::Scale:
      t = Tweens::Scale(self, endValue, duration);
      break;
    case Kind::Fade:
      t = Tweens::Fade(GetComponent<Graphic>(), endFloat, duration);
      break;
    case Kind::Fill:
      t = Tweens::Fill(GetComponent<Image>(), endFloat, duration);
      break;
  }
  // Set before the runner can step the tween, since its first step already tests the delay.
  t.SetDelay(delay).SetEase(ease).SetLoops(loops, loopType).SetUpdate(useUnscaledTime);
  return t;
}

void TweenAnimation::Awake() {
  tween_ = Make();
  // The tween exists even without autoPlay; held paused, it gathers no time until Play.
  if (!autoPlay) tween_.Pause();
}

void TweenAnimation::Play() {
  // A finished core ignores further time, so a new one is needed; it reads its start value from
  // the object as it then stands.
  if (!tween_.IsActive()) tween_ = Make();
  tween_.Play();
}

void TweenAnimation::Pause() {
  tween_.Pause();
}

}  // namespace engine
