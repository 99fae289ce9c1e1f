#pragma once

#include <cstdint>

namespace engine {

// The clocks of one game instance. Scaled time follows the time scale (0 freezes it); unscaled
// and real time run on. Frame time is capped at kMaxFrameTime before scaling.
class Time {
 public:
  static constexpr double kMaxFrameTime = 1.0 / 3.0;
  static constexpr float kFixedDeltaTime = 0.02f;
  // Scaled time accumulates in 1/60 steps; without this slack a 1 s wait could miss its frame.
  static constexpr double kEpsilon = 1e-9;

  // Inside a physics step this reads the step length, as per-step code expects.
  float deltaTime() const { return in_fixed_step_ ? kFixedDeltaTime : delta_time_; }
  float unscaledDeltaTime() const { return unscaled_delta_time_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  double time() const { return in_fixed_step_ ? fixed_time_ : time_; }
  double unscaledTime() const { return unscaled_time_; }
  double realtimeSinceStartup() const { return real_time_; }
  int64_t frameCount() const { return frame_count_; }
  int64_t physicsStepCount() const { return step_count_; }

  float timeScale() const { return time_scale_; }
  // Negative scales are refused (kept as they were).
  void set_timeScale(float scale) {
    if (scale >= 0.0f) time_scale_ = scale;
  }

 private:
  friend class World;
  friend class Scheduler;
  float delta_time_ = 0.0f;
  float unscaled_delta_time_ = 0.0f;
  double time_ = 0.0;
  double fixed_time_ = 0.0;
  double unscaled_time_ = 0.0;
  double real_time_ = 0.0;
  double fixed_accumulator_ = 0.0;
  int64_t frame_count_ = 0;
  int64_t step_count_ = 0;
  float time_scale_ = 1.0f;
  bool in_fixed_step_ = false;
};

}  // namespace engine
