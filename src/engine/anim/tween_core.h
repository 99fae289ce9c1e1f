#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"

namespace engine {

class Object;

enum class LoopType { Restart, Yoyo };

// One node of a tween timeline: a property moving from where it is to an end value, or a
// sequence of such nodes and callbacks laid out in time. Handles (Tween, Sequence) and the
// runner drive it; game code never touches it directly.
//
// A node's local time counts from its creation (or from its place in a sequence): first its
// delay, then its loops. The start value of a property is read when its first loop begins, so a
// tween that follows another on the same property starts where the other ended.
class TweenCore {
 public:
  // Moves the node to `local` seconds; fires completion when it gets to the end.
  void SetTime(double local);
  // Seconds from the start of the delay to the end of the last loop; forever is infinite.
  double FullDuration() const;
  void Complete();
  bool finished() const { return complete || killed; }

  // --- a property ---
  std::function<bool()> targetAlive;  // the tween dies quietly with its target
  std::function<void()> capture;      // reads the start value
  std::function<void(float)> apply;   // writes the value at an eased share of the way
  const Object* target = nullptr;     // for killing the tweens of one object

  // --- a sequence ---
  struct Item {
    double position;
    std::shared_ptr<TweenCore> child;  // or
    std::function<void()> callback;
    bool fired = false;
  };
  bool isSequence = false;
  std::vector<Item> items;
  double sequenceLength = 0.0;

  // --- settings ---
  double delay = 0.0;
  double duration = 0.0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  std::function<void()> onComplete;

  // --- state ---
  bool nested = false;  // driven by a sequence
  bool started = false;
  bool paused = false;
  bool complete = false;
  bool killed = false;
  double elapsed = 0.0;
  // The two clocks when the node was last stepped; time passes from there.
  double lastScaled = 0.0;
  double lastUnscaled = 0.0;

 private:
  int EffectiveLoops() const;
  void ApplyAt(float share);
  void RunSequence(double inner);
  void RestartSequence();
  int sequence_loop_ = 0;
};

}  // namespace engine
