#pragma once

#include <functional>

namespace engine {

// Process-wide state of game code (static instance fields, flags) registers a reset here; every
// new World runs them, so one test never sees another's leftovers.
class StaticResets {
 public:
  static void Register(std::function<void()> reset);
  static void RunAll();
};

}  // namespace engine
