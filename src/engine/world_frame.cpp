#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/world.h"

namespace engine {

// Every started component that is enabled and shown, in creation order, of those that take the
// callback; components added during the walk wait for the next one. (Nothing leaves the lists
// during a walk: what dies is swept at the end of the frame.)
template <void (Component::*Callback)()>
void World::CallStarted(const std::vector<Component*>& takers, const char* name) {
  const size_t n = takers.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = takers[i];
    // One test of the flags' byte, not three branches.
    if (c->started_ & c->enable_delivered_ & !c->silenced_)
      Guarded(c, name, [c] { (c->*Callback)(); });
  }
}

// One frame, in the order of docs/engine.md.
void World::Frame(double realSeconds) {
  World* const outer = SwapCurrent(this);
  AdvanceClocks(realSeconds);
  RunMainThreadEvents();
  PhysicsSteps();
  RunStarts();
  CallStarted<&Component::Update>(updates_, "Update");
  scheduler_.ResumeFrameWaits();
  scheduler_.RunDueCalls();
  RunTimedDestroys();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Animate(*this);
  CallStarted<&Component::LateUpdate>(late_updates_, "LateUpdate");
  EndOfFrame();
  SwapCurrent(outer ? outer : this);
}

void World::AdvanceClocks(double realSeconds) {
  realSeconds = std::max(0.0, realSeconds);
  ++time_.frame_count_;
  const double capped = std::min(realSeconds, Time::kMaxFrameTime);
  time_.unscaled_delta_time_ = static_cast<float>(realSeconds);
  time_.delta_time_ = static_cast<float>(capped * time_.time_scale_);
  time_.real_time_ += realSeconds;
  time_.unscaled_time_ += realSeconds;
  time_.time_ += capped * time_.time_scale_;
}

void World::RunMainThreadEvents() {
  for (auto& fn : queue_->TakeAll()) Guarded(nullptr, "main-thread event", fn);
}

// Fixed steps taken from scaled time: none at time scale 0, several after a long frame.
void World::PhysicsSteps() {
  time_.fixed_accumulator_ += time_.delta_time_;
  while (time_.fixed_accumulator_ + Time::kEpsilon >= Time::kFixedDeltaTime) {
    time_.fixed_accumulator_ -= Time::kFixedDeltaTime;
    PhysicsStep();
  }
}

void World::PhysicsStep() {
  time_.fixed_time_ += Time::kFixedDeltaTime;
  ++time_.step_count_;
  time_.in_fixed_step_ = true;
  CallStarted<&Component::FixedUpdate>(fixed_updates_, "FixedUpdate");
  for (size_t i = 0; i < systems_.size(); ++i)
    systems_[i]->PhysicsStep(*this, Time::kFixedDeltaTime);
  time_.in_fixed_step_ = false;
  scheduler_.ResumePhysicsWaits();
}

void World::EndOfFrame() {
  ProcessDestroys();
  if (!pending_scene_.empty()) DoSceneLoad();
  scheduler_.Sweep();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame(*this);
}

void World::StepFrames(int frames) {
  for (int i = 0; i < frames && !quitting_; ++i) Frame(frame_duration_);
}

void World::StepSeconds(double seconds) {
  if (!(seconds > 0.0)) return;
  const double frames = std::ceil(seconds / frame_duration_ - 1e-9);
  StepFrames(frames >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(frames));
}

}  // namespace engine
