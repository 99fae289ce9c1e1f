/*
 * Builds the cores behind the tween handles and registers them with a world's runner. A property
 * core carries three closures over its target: one tells whether it still exists, one reads the
 * start value when the first loop begins, and one writes a blend of start and end. Start cleans
 * the duration, adds the core to the runner and wraps the same core in the returned handle, so
 * settings chained afterwards still reach it. Nothing moves during these calls; the runner's next
 * animation step does the first write.
 */
#include "engine/anim/tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/tween_runner.h"
#include "engine/world.h"

namespace engine {

namespace {

// The share is not clamped, so an ease that overshoots carries the value past b: from 0 to 10 at
// share 1.1 gives 11.
template <class T>
T Between(const T& a, const T& b, float share) {
  return a + (b - a) * share;
}

// A property tween on `target`: `get` reads the value at the start, `set` writes each value.
template <class V, class T, class Get, class Set>
std::shared_ptr<TweenCore> PropertyCore(const Ref<T>& target, V end, Get get, Set set) {
  auto core = std::make_shared<TweenCore>();
  // On the heap because capture writes it and apply reads it later, each from its own closure.
  auto start = std::make_shared<V>();
  core->target = static_cast<const Object*>(target.get());
  core->targetAlive = [target] { return static_cast<bool>(target); };
  core->capture = [target, start, get] { *start = get(*target); };
  core->apply = [target, start, end, set](float share) {
    set(*target, Between(*start, end, share));
  };
  return core;
}

// Both modes read and write through the same two helpers and differ only in what they blend: Euler
// angles or quaternions.
std::shared_ptr<TweenCore> RotationCore(const Ref<GameObject>& target, const Vector3& endEuler,
                                        RotateMode mode, bool local) {
  auto read = [local](GameObject& go) {
    return local ? go.transform().localRotation() : go.transform().rotation();
  };
  auto write = [local](GameObject& go, const Quaternion& q) {
    if (local) {
      go.transform().set_localRotation(q);
    } else {
      go.transform().set_rotation(q);
    }
  };
  // Blending the angles themselves keeps whole turns: from 0 to 720 degrees, half way is 360. As a
  // quaternion, 720 would equal 0 and nothing would turn.
  if (mode == RotateMode::FastBeyond360) {
    return PropertyCore(
        target, endEuler, [read](GameObject& go) { return EulerAngles(read(go)); },
        [write](GameObject& go, const Vector3& e) { write(go, Euler(e)); });
  }
  auto core = std::make_shared<TweenCore>();
  auto start = std::make_shared<Quaternion>();
  const Quaternion end = Euler(endEuler);
  core->target = static_cast<const Object*>(target.get());
  core->targetAlive = [target] { return static_cast<bool>(target); };
  core->capture = [target, start, read] { *start = read(*target); };
  core->apply = [target, start, end, write](float share) {
    // slerp takes the shorter arc, so going from 0 to 350 degrees turns 10 degrees backwards.
    write(*target, glm::slerp(*start, end, share));
  };
  return core;
}

// A null target fails both casts and falls through to the current world; its tween is then killed
// at its first step by targetAlive.
World& WorldOf(const Object* target) {
  if (auto* c = dynamic_cast<const Component*>(target)) return c->world();
  if (auto* g = dynamic_cast<const GameObject*>(target)) return g->world();
  return World::Current();
}

}  // namespace

Tween Tweens::Start(World& world, std::shared_ptr<TweenCore> core, float duration) {
  // A zero length puts the tween at its end on the first step past its delay, so bad durations
  // finish instead of dividing by zero.
  core->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
  TweenRunner::Of(world).Add(core, world);
  return Tween(std::move(core));
}

Tween Tweens::Fade(Ref<Graphic> target, float endAlpha, float duration) {
  // Only alpha is written, so colour changes made meanwhile to the other channels survive.
  auto core = PropertyCore(
      target, endAlpha, [](Graphic& g) { return g.color.a; },
      [](Graphic& g, float a) { g.color.a = a; });
  return Start(WorldOf(target.get()), core, duration);
}

Tween Tweens::Fill(Ref<Image> target, float endFill, float duration) {
  auto core = PropertyCore(
      target, endFill, [](Image& i) { return i.fillAmount(); },
      [](Image& i, float f) { i.set_fillAmount(f); });
  return Start(WorldOf(target.get()), core, duration);
}

Tween Tweens::Scale(Ref<GameObject> target, const Vector3& endScale, float duration) {
  auto core = PropertyCore(
      target, endScale, [](GameObject& go) { return go.transform().localScale(); },
      [](GameObject& go, const Vector3& s) { go.transform().set_localScale(s); });
  return Start(WorldOf(target.get()), core, duration);
}

Tween Tweens::Scale(Ref<GameObject> target, float endScale, float duration) {
  return Scale(std::move(target), Vector3(endScale), duration);
}

Tween Tweens::Move(Ref<GameObject> target, const Vector3& endPosition, float duration) {
  auto core = PropertyCore(
      target, endPosition, [](GameObject& go) { return go.transform().position(); },
      [](GameObject& go, const Vector3& p) { go.transform().set_position(p); });
  return Start(WorldOf(target.get()), core, duration);
}

Tween Tweens::LocalMove(Ref<GameObject> target, const Vector3& endPosition, float duration) {
  auto core = PropertyCore(
      target, endPosition, [](GameObject& go) { return go.transform().localPosition(); },
      [](GameObject& go, const Vector3& p) { go.transform().set_localPosition(p); });
  return Start(WorldOf(target.get()), core, duration);
}

Tween Tweens::AnchorPos(Ref<RectTransform> target, const Vector2& endPosition, float duration) {
  auto core = PropertyCore(
      target, endPosition, [](RectTransform& r) { return r.anchoredPosition; },
      [](RectTransform& r, const Vector2& p) { r.anchoredPosition = p; });
  return Start(WorldOf(target.get()), core, duration);
}

Tween Tweens::Rotate(Ref<GameObject> target, const Vector3& endEuler, float duration,
                     RotateMode mode) {
  return Start(WorldOf(target.get()), RotationCore(target, endEuler, mode, false), duration);
}

Tween Tweens::LocalRotate(Ref<GameObject> target, const Vector3& endEuler, float duration,
                          RotateMode mode) {
  return Start(WorldOf(target.get()), RotationCore(target, endEuler, mode, true), duration);
}

// The core has no target, so it does not end with any object and Kill cannot find it: whatever the
// two functions capture must outlive the tween, or the caller must kill it through the handle.
// Without a getter it starts from 0.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
  auto core = std::make_shared<TweenCore>();
  auto start = std::make_shared<float>();
  core->capture = [start, getter] { *start = getter ? getter() : 0.0f; };
  core->apply = [start, end, setter](float share) {
    if (setter) setter(Between(*start, end, share));
  };
  return Start(World::Current(), core, duration);
}

// An empty tween of zero length whose completion is the call. With 2 seconds, SetTime returns
// early until elapsed reaches 2, then completes at once. Even with 0 seconds the callback waits
// for an animation step and does not run in here.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
  auto core = std::make_shared<TweenCore>();
  core->ease = Ease::Linear;
  Tween t = Start(World::Current(), core, 0.0f);
  t.SetDelay(seconds).OnComplete(std::move(callback));
  return t;
}

Sequence Tweens::MakeSequence() {
  auto core = std::make_shared<TweenCore>();
  core->isSequence = true;
  // Linear keeps items at their placed times; another ease would warp the whole timeline.
  core->ease = Ease::Linear;
  // Bypasses Start because a sequence's length comes from its items, not from duration. Items
  // belong in it before its first step, as an empty sequence completes there.
  TweenRunner::Current().Add(core, World::Current());
  return Sequence(std::move(core));
}

// Matches the exact object only: a Fade belongs to its Graphic, so killing by the GameObject
// leaves it running. Tweens nested in a sequence are passed over.
int Tweens::Kill(const Object& target, bool complete) {
  return TweenRunner::Of(WorldOf(&target)).KillTweensOf(&target, complete);
}

int Tweens::ActiveCount() {
  return TweenRunner::Current().activeCount();
}

}  // namespace engine
