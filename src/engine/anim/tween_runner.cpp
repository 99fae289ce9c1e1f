/*
 * Steps a world's top-level tweens once per frame by the time their chosen clock has moved, and
 * drops those that ended or joined a sequence. Add records both clocks, Step turns the difference
 * into elapsed time, and Animate guards each step so that a fault ends only the tween it came
 * from.
 */
#include "engine/anim/tween_runner.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {

void TweenRunner::Add(std::shared_ptr<TweenCore> core, World& world) {
  core->lastScaled = world.time().time();
  core->lastUnscaled = world.time().unscaledTime();
  running_.push_back(std::move(core));
}

int TweenRunner::KillTweensOf(const Object* target, bool complete) {
  int n = 0;
  // A copy, because completion callbacks may add tweens to running_.
  for (const auto& c : std::vector<std::shared_ptr<TweenCore>>(running_)) {
    if (c->target != target || c->finished() || c->nested) continue;
    if (complete) c->SetTime(c->FullDuration());
    c->killed = true;
    ++n;
  }
  return n;
}

int TweenRunner::activeCount() const {
  return static_cast<int>(std::count_if(running_.begin(), running_.end(), [](const auto& c) {
    return !c->finished() && !c->nested;
  }));
}

void TweenRunner::Step(World& world, TweenCore& core) {
  if (core.targetAlive && !core.targetAlive()) {
    core.killed = true;  // also while paused
    return;
  }
  const Time& t = world.time();
  const double passed =
      core.unscaled ? t.unscaledTime() - core.lastUnscaled : t.time() - core.lastScaled;
  // Both clocks move on before the pause test, so time spent paused is not made up on resuming.
  core.lastScaled = t.time();
  core.lastUnscaled = t.unscaledTime();
  if (core.paused) return;
  core.elapsed += passed;
  core.SetTime(core.elapsed);
}

void TweenRunner::Animate(World& world) {
  // Tweens made by callbacks during this step join the list behind the ones stepped here.
  const std::vector<std::shared_ptr<TweenCore>> now = running_;
  for (const auto& c : now) {
    if (c->finished() || c->nested) continue;
    // Still true afterwards if the guarded call did not get through Step.
    bool faulted = true;
    world.Guarded(nullptr, "tween", [&] {
      Step(world, *c);
      faulted = false;
    });
    if (faulted) c->killed = true;  // one fault, not one a frame
  }
  // A nested core lives on through its sequence's item.
  std::erase_if(running_, [](const auto& c) { return c->finished() || c->nested; });
}

}  // namespace engine
