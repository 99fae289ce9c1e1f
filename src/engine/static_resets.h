#pragma once

#include <functional>

namespace engine {

// The resets of process-wide state of game code; every new World runs them, so one test never
// sees another's leftovers. Game code declares such state as engine::Static (engine/static.h),
// which registers here.
class StaticResets {
 public:
  static void Register(std::function<void()> reset);
  static void RunAll();
};

}  // namespace engine
