#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Scheduler;

using RoutineId = uint64_t;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, RealSeconds, PhysicsStep, Condition };
  Kind kind = Kind::None;
  double until = 0.0;       // scaled or real time to reach
  int64_t after_frame = 0;  // frame-based waits resume in a later frame than this one
  int64_t after_step = 0;   // physics waits resume after a later step than this one
  std::function<bool()> condition;
};

// A timed sequence written as a C++20 coroutine. A component starts it with StartCoroutine; it
// runs its first segment at once and then resumes when what it awaits has happened.
class Routine {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
// Fills in the wait of the suspending routine from its world's clocks.
void PrepareWait(Scheduler& scheduler, RoutineWait& wait);

template <class Self>
struct WaitAwaitable {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    RoutineWait& w = h.promise().wait;
    static_cast<const Self*>(this)->Fill(w);
    PrepareWait(*h.promise().scheduler, w);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame.
struct NextFrame : detail::WaitAwaitable<NextFrame> {
  void Fill(RoutineWait& w) const { w.kind = RoutineWait::Kind::NextFrame; }
};

// Resumes once this many seconds of scaled time have passed; stands still at time scale 0.
struct WaitSeconds : detail::WaitAwaitable<WaitSeconds> {
  explicit WaitSeconds(double s) : seconds(s) {}
  double seconds;
  void Fill(RoutineWait& w) const {
    w.kind = RoutineWait::Kind::ScaledSeconds;
    w.until = seconds;
  }
};

// Resumes once this many seconds of real time have passed, whatever the time scale.
struct WaitRealSeconds : detail::WaitAwaitable<WaitRealSeconds> {
  explicit WaitRealSeconds(double s) : seconds(s) {}
  double seconds;
  void Fill(RoutineWait& w) const {
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = seconds;
  }
};

// Resumes right after the next physics step.
struct NextPhysicsStep : detail::WaitAwaitable<NextPhysicsStep> {
  void Fill(RoutineWait& w) const { w.kind = RoutineWait::Kind::PhysicsStep; }
};

// Resumes in the first later frame in which the condition holds.
struct WaitUntil : detail::WaitAwaitable<WaitUntil> {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  void Fill(RoutineWait& w) const {
    w.kind = RoutineWait::Kind::Condition;
    w.condition = condition;
  }
};

}  // namespace engine
