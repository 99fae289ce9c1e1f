#pragma once

#include <functional>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/anim/tween_core.h"

namespace engine {

class World;

// A running tween, as the code that made it holds it. Settings are chained after creation,
// in the same frame: `Tweens::Fade(image, 1, 0.5f).SetDelay(1).SetUpdate(true)`. A tween starts
// by itself in the frame it is made and, unless killed, ends by itself; a tween whose target is
// destroyed ends quietly. A default handle holds nothing, and every call on it does nothing.
class Tween {
 public:
  Tween() = default;

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // `loops` -1 repeats forever; Yoyo plays every second loop backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // True: runs on unscaled time, so it goes on while play is frozen.
  Tween& SetUpdate(bool unscaledTime);
  Tween& OnComplete(std::function<void()> callback);

  void Pause();
  void Play();
  // Ends the tween; with `complete` it first jumps to its end and runs its completion callback.
  void Kill(bool complete = false);

  // Not yet ended or killed.
  bool IsActive() const;
  // Active and not paused (a tween waiting out its delay is playing).
  bool IsPlaying() const;
  // Seconds run so far, the delay included.
  double Elapsed() const;

  const std::shared_ptr<TweenCore>& core() const { return core_; }

 protected:
  friend class Tweens;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
  std::shared_ptr<TweenCore> core_;
};

// A timeline of tweens and callbacks. Tweens placed in it are driven by it alone: their own
// delay and loops play at their place; one that would loop forever plays once.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the end of everything so far.
  Sequence& Append(const Tween& tween);
  // Together with the tween appended or inserted last.
  Sequence& Join(const Tween& tween);
  // At `seconds` from the sequence's start.
  Sequence& Insert(float seconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);

  // The chained settings keep the Sequence type.
  Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
  Sequence& SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Chain(Tween::SetLoops(loops, type));
  }
  Sequence& SetUpdate(bool unscaledTime) { return Chain(Tween::SetUpdate(unscaledTime)); }
  Sequence& OnComplete(std::function<void()> callback) {
    return Chain(Tween::OnComplete(std::move(callback)));
  }

 private:
  friend class Tweens;
  explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}
  Sequence& Chain(Tween&) { return *this; }
  bool Place(double position, const Tween& tween);
  double last_position_ = 0.0;
};

}  // namespace engine
