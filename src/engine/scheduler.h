#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;
class World;

// What runs later in one world: routines (coroutines that wait for a frame, a time, a physics
// step or a condition) and delayed calls by method name. The world's frame loop says when each
// kind may run; the rules are in docs/engine.md.
class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // --- routines ---
  // Runs the first segment at once; refused (and logged) on an inactive or freed component.
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  bool Running(RoutineId id) const;
  // Fills in the wait of a suspending routine from the world's clocks.
  void PrepareWait(RoutineWait& wait) const;
  // Routines waiting for the physics step that just ran.
  void ResumePhysicsWaits();
  // Routines waiting for a frame, a time or a condition.
  void ResumeFrameWaits();
  // Frees the frames of stopped routines that are not running.
  void Sweep();

  // --- delayed calls ---
  // `rate` above 0 repeats the call; an unknown method is logged and not scheduled.
  void Schedule(Component& owner, const std::string& method, double delay, double rate);
  // Every call of `owner`, or only those of `method`.
  void Cancel(const Component& owner, const std::string* method);
  bool Pending(const Component& owner, const std::string* method) const;
  // Calls that are due, earliest first (ties in the order they were scheduled).
  void RunDueCalls();

  // Components being freed (marked so, not yet gone): their routines end at once and their
  // calls are dropped.
  void ForgetFreed();
  // The world is closing: every routine frame is freed.
  void Clear();

 private:
  struct RoutineEntry {
    RoutineId id;
    Component* owner;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  struct DelayedCall {
    uint64_t seq;
    Component* owner;
    std::string method;
    double due;
    double rate;
    bool cancelled = false;
  };

  void Resume(RoutineEntry& entry);
  bool Ready(size_t index);

  World& world_;
  std::vector<RoutineEntry> routines_;
  RoutineId next_routine_id_ = 1;
  std::vector<DelayedCall> calls_;
  uint64_t next_call_seq_ = 1;
};

}  // namespace engine
