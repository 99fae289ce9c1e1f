/*
 * Runs coroutines and delayed method calls for components. A routine's first segment runs inside
 * Start(); at each suspension PrepareWait stamps the wait with the current clocks, and
 * ResumePhysicsWaits or ResumeFrameWaits continues it later. Stopping and cancelling only set
 * flags, because code called from here may do either while a list is being walked; marked entries
 * are erased at the end of a pass.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

namespace detail {
void PrepareWait(Scheduler& scheduler, RoutineWait& wait) {
  scheduler.PrepareWait(wait);
}
}  // namespace detail

Scheduler::~Scheduler() {
  Clear();
}

void Scheduler::Clear() {
  // The entries hold bare handles, so the coroutine frames would leak if the list were just
  // emptied.
  for (auto& e : routines_)
    if (e.handle) e.handle.destroy();
  routines_.clear();
  calls_.clear();
}

// --- routines ------------------------------------------------------------------------------

void Scheduler::PrepareWait(RoutineWait& w) const {
  // Fill leaves relative seconds in `until`, which become an absolute time here: a wait of 2 at
  // scaled time 10 ends at 12.
  const Time& t = world_.time();
  w.after_frame = t.frame_count_;
  w.after_step = t.step_count_;
  if (w.kind == RoutineWait::Kind::ScaledSeconds) w.until = t.time_ + w.until;
  if (w.kind == RoutineWait::Kind::RealSeconds) w.until = t.real_time_ + w.until;
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  // The scheduler owns the frame from here, so a refused routine has to be destroyed by hand.
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  if (!owner.gameObject().activeInHierarchy() || owner.freed_) {
    world_.log().Error("A routine could not be started: the game object \"" + owner.name() +
                       "\" is inactive");
    h.destroy();
    return 0;
  }
  // Must be set before the first resume, since the suspending routine reaches PrepareWait through
  // this pointer.
  h.promise().scheduler = this;
  const RoutineId id = next_routine_id_++;
  routines_.push_back({id, &owner, h});
  Resume(routines_.back());
  return id;
}

void Scheduler::Resume(RoutineEntry& entry) {
  const RoutineId id = entry.id;
  Routine::Handle h = entry.handle;
  Component* owner = entry.owner;
  // While this is set, Sweep spares the frame and neither pass resumes it again, so a routine can
  // stop itself without being destroyed in mid-run.
  entry.running = true;
  h.resume();
  // The segment may have started routines, so the vector may have moved.
  auto it = std::find_if(routines_.begin(), routines_.end(),
                         [&](const RoutineEntry& e) { return e.id == id; });
  // Entries are erased only after their frame is destroyed, so `h` must not be touched when none
  // is found.
  if (it == routines_.end()) return;
  it->running = false;
  // The promise kept the exception instead of letting it leave resume(); rethrowing it inside
  // Guarded hands it to the callback guard.
  if (auto error = std::exchange(h.promise().error, nullptr)) {
    world_.Guarded(owner, "routine", [&] { std::rethrow_exception(error); });
    it->stopped = true;
  }
  if (h.done()) it->stopped = true;
}

// A suspended routine never runs again after this; one that stops itself still runs on to its next
// suspension or its end.
void Scheduler::Stop(RoutineId id) {
  for (auto& e : routines_)
    if (e.id == id) e.stopped = true;
}

void Scheduler::StopAll(const Component& owner) {
  for (auto& e : routines_)
    if (e.owner == &owner) e.stopped = true;
}

bool Scheduler::Running(RoutineId id) const {
  for (const auto& e : routines_)
    if (e.id == id) return !e.stopped;
  return false;
}

void Scheduler::ResumePhysicsWaits() {
  const int64_t step = world_.time().step_count_;
  // Routines started during the pass lie beyond `n` and are left for a later step.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    RoutineEntry& e = routines_[i];
    if (e.stopped || e.running) continue;
    const RoutineWait& w = e.handle.promise().wait;
    if (w.kind == RoutineWait::Kind::PhysicsStep && step > w.after_step) Resume(e);
  }
  Sweep();
}

void Scheduler::ResumeFrameWaits() {
  // Routines started by a resumed segment wait for a later frame.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n && i < routines_.size(); ++i) {
    if (routines_[i].stopped || routines_[i].running) continue;
    // The condition called by Ready may have stopped this very routine, so the flag is read again.
    if (Ready(i) && !routines_[i].stopped) Resume(routines_[i]);
  }
  Sweep();
}

// Whether a frame-based wait is over. A condition that throws ends its routine.
bool Scheduler::Ready(size_t index) {
  const Time& t = world_.time();
  const RoutineWait& w = routines_[index].handle.promise().wait;
  using K = RoutineWait::Kind;
  // The frame test makes even a wait of 0 seconds last until a later frame.
  if (w.kind == K::PhysicsStep || t.frame_count_ <= w.after_frame) return false;
  switch (w.kind) {
    case K::NextFrame:
      return true;
    case K::ScaledSeconds:
      return t.time_ + Time::kEpsilon >= w.until;
    case K::RealSeconds:
      return t.real_time_ + Time::kEpsilon >= w.until;
    case K::Condition: {
      // The wait lives in the routine's frame, which stays put when the condition starts
      // routines; the entry may move, so it is read by index.
      bool ready = false;
      // Cleared by the callback's last statement, so it stays true when the condition throws.
      bool failed = true;
      world_.Guarded(routines_[index].owner, "routine condition", [&] {
        ready = !w.condition || w.condition();
        failed = false;
      });
      if (failed) routines_[index].stopped = true;
      return ready;
    }
    default:
      return false;
  }
}

void Scheduler::Sweep() {
  for (auto& e : routines_) {
    if (e.stopped && !e.running && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
}

// --- delayed calls -------------------------------------------------------------------------

void Scheduler::Schedule(Component& owner, const std::string& method, double delay, double rate) {
  if (!owner.HasMethod(method)) {
    world_.log().Error("Invoke: " + owner.name() + " (" + owner.TypeName() + ") has no method \"" +
                       method + "\"");
    return;
  }
  // A negative delay counts as 0, and a rate of 0 or less makes a single call.
  calls_.push_back(
      {next_call_seq_++, &owner, method, world_.time().time_ + std::max(0.0, delay), rate});
}

void Scheduler::Cancel(const Component& owner, const std::string* method) {
  // A null `method` matches every call of the owner.
  for (auto& e : calls_)
    if (e.owner == &owner && (!method || e.method == *method)) e.cancelled = true;
}

bool Scheduler::Pending(const Component& owner, const std::string* method) const {
  for (const auto& e : calls_)
    if (!e.cancelled && e.owner == &owner && (!method || e.method == *method)) return true;
  return false;
}

void Scheduler::RunDueCalls() {
  const double now = world_.time().time_;
  // Indices stay valid while the called methods schedule or cancel, since those only append or
  // mark. Calls added meanwhile wait for the next run.
  std::vector<size_t> due;
  for (size_t i = 0; i < calls_.size(); ++i)
    if (!calls_[i].cancelled && calls_[i].due <= now + Time::kEpsilon) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due
                                          : calls_[a].seq < calls_[b].seq;
  });
  for (size_t i : due) {
    // A method called earlier in this run may have cancelled this one.
    if (calls_[i].cancelled) continue;
    Component* owner = calls_[i].owner;
    // Copied because the called method may schedule another call and so move the vector.
    const std::string method = calls_[i].method;
    // Settled before the call, so that a cancel from inside the method holds. A repeat counts on
    // from its due time, not from now: due at 1.0 with rate 0.5 and run at 1.2, it is next due at
    // 1.5. One that has fallen behind catches up by one call per run.
    if (calls_[i].rate > 0.0)
      calls_[i].due += calls_[i].rate;
    else
      calls_[i].cancelled = true;
    if (!owner->freed_) owner->SendMessage(method);
  }
  std::erase_if(calls_, [](const DelayedCall& e) { return e.cancelled; });
}

// --- dying components ----------------------------------------------------------------------

void Scheduler::ForgetFreed() {
  // Reads the owners' freed_ flags, so it must run while the freed components still exist in
  // memory.
  for (auto& e : routines_) {
    if (e.owner->freed_ && e.handle) {
      e.handle.destroy();
      e.handle = {};
      e.stopped = true;
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
  std::erase_if(calls_, [](const DelayedCall& e) { return e.owner->freed_; });
}

}  // namespace engine
