#include "engine/anim/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Sums of frame times drift by a hair; a timeline within this of its end has ended.
constexpr double kEpsilon = 1e-6;
constexpr int kMostRoundsPerStep = 100;
}  // namespace

int TweenCore::EffectiveLoops() const {
  // A sequence must end, so a child that would loop forever plays once.
  if (loops < 0) return nested ? 1 : -1;
  return std::max(1, loops);
}

double TweenCore::FullDuration() const {
  const int n = EffectiveLoops();
  if (n < 0) return std::numeric_limits<double>::infinity();
  return delay + (isSequence ? sequenceLength : duration) * n;
}

void TweenCore::ApplyAt(float share) {
  if (apply) apply(EaseValue(ease, share));
}

void TweenCore::Complete() {
  if (finished()) return;
  complete = true;
  if (onComplete) onComplete();
}

void TweenCore::SetTime(double local) {
  if (targetAlive && !targetAlive()) killed = true;
  if (finished() || local + kEpsilon < delay) return;
  if (!started) {
    started = true;
    if (capture) capture();
  }
  const double length = isSequence ? sequenceLength : duration;
  const int n = EffectiveLoops();
  const double t = local - delay > kEpsilon ? local - delay : 0.0;
  const bool atEnd = length <= 0.0 || (n > 0 && t + kEpsilon >= length * n);
  const int loop = atEnd ? std::max(0, n - 1) : static_cast<int>(std::floor(t / length));
  const double inner = atEnd ? length : t - loop * length;

  if (isSequence) {
    // A very short sequence can pass many rounds in one frame; the rounds before the last few
    // would leave nothing to see.
    sequence_loop_ = std::max(sequence_loop_, loop - kMostRoundsPerStep);
    while (sequence_loop_ < loop) {
      RunSequence(length);
      RestartSequence();
      ++sequence_loop_;
    }
    RunSequence(inner);
  } else {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float share = length > 0.0 ? static_cast<float>(inner / length) : 1.0f;
    ApplyAt(backwards ? 1.0f - share : share);
  }
  if (atEnd) Complete();
}

void TweenCore::RunSequence(double inner) {
  const double at =
      sequenceLength > 0.0
          ? EaseValue(ease, static_cast<float>(inner / sequenceLength)) * sequenceLength
          : 0.0;
  for (Item& item : items) {
    if (at + kEpsilon < item.position) continue;
    if (item.child) {
      item.child->SetTime(std::min(at - item.position, item.child->FullDuration()));
    } else if (!item.fired) {
      item.fired = true;
      if (item.callback) item.callback();
    }
  }
}

void TweenCore::RestartSequence() {
  for (Item& item : items) {
    item.fired = false;
    if (!item.child || item.child->killed) continue;
    TweenCore& c = *item.child;
    c.complete = false;
    c.sequence_loop_ = 0;
    if (c.isSequence) {
      c.RestartSequence();
    } else if (c.started) {
      c.ApplyAt(0.0f);
    }
  }
}

}  // namespace engine
