/*
 * Implements the handles through which callers configure and end a tween, and builds sequences as
 * lists of timed items. A handle shares its TweenCore with the runner, so a setter only writes
 * fields that are read when the timeline next advances. Placing a tween in a sequence marks it
 * nested, which hands its timing to the sequence, and stretches the sequence's length to cover it.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace engine {

namespace {
double Seconds(float s) {
  // NaN and infinity would spoil later time sums, so they count as 0, as negatives do: -2 gives 0.
  return std::isfinite(s) ? std::max(0.0, static_cast<double>(s)) : 0.0;
}
}  // namespace

Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = Seconds(seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // -3 becomes -1 (endless) and 0 becomes 1.
    core_->loops = loops < 0 ? -1 : std::max(1, loops);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (core_) core_->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}

void Tween::Play() {
  if (core_) core_->paused = false;
}

void Tween::Kill(bool complete) {
  if (!core_ || core_->finished()) return;
  // Comes before the killed flag, because SetTime does nothing on a finished node.
  if (complete) core_->SetTime(core_->FullDuration());
  core_->killed = true;
}

bool Tween::IsActive() const {
  return core_ && !core_->finished();
}

bool Tween::IsPlaying() const {
  return IsActive() && !core_->paused;
}

double Tween::Elapsed() const {
  return core_ ? core_->elapsed : 0.0;
}

bool Sequence::Place(double position, const Tween& tween) {
  const auto& child = tween.core();
  if (!core_ || !child) return false;
  if (child == core_ || child->nested || child->started || child->finished()) {
    if (World* w = World::CurrentOrNull())
      w->log().Warning("A tween that already runs on its own cannot join a sequence");
    return false;
  }
  // Set before FullDuration is read, so an endless child counts as one loop, not infinity.
  child->nested = true;
  core_->items.push_back({position, child, {}, false});
  // The child is measured here, once, so its delay and loops must already be set: a 0.5 s tween
  // with delay 1 and 2 loops placed at 3 ends at 3 + 1 + 0.5 * 2 = 5.
  core_->sequenceLength = std::max(core_->sequenceLength, position + child->FullDuration());
  last_position_ = position;
  return true;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (core_) Place(core_->sequenceLength, tween);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  // Intervals and callbacks leave last_position_ alone, so a join after them still lines up with
  // the last placed tween.
  Place(last_position_, tween);
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  Place(Seconds(seconds), tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (core_) core_->sequenceLength += Seconds(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (core_) InsertCallback(static_cast<float>(core_->sequenceLength), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  if (!core_) return *this;
  const double at = Seconds(seconds);
  core_->items.push_back({at, nullptr, std::move(callback), false});
  core_->sequenceLength = std::max(core_->sequenceLength, at);
  return *this;
}

}  // namespace engine
