#pragma once

#include <chrono>

#include "engine/prefs_sqlite.h"
#include "engine/world.h"

namespace testing_support {

// The store's wall clock read off the world's own injected real time: a frame of 0.1 s moves it
// by the commit window, a frame of 1/60 s by a sixtieth of a second, nothing else moves it.
inline engine::WallClock WallClockOf(const engine::World& world) {
  return [&world] {
    return std::chrono::steady_clock::time_point(
        std::chrono::round<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(world.time().realtimeSinceStartup())));
  };
}

// One frame as long as the store's commit window: the frame's end commits.
inline constexpr double kCommitWindowSeconds =
    std::chrono::duration<double>(engine::SqlitePrefsBackend::kCommitWindow).count();

}  // namespace testing_support
