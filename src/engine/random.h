#pragma once

#include <cstdint>

namespace engine {

// The one random source of a game instance. Seedable, and identical on every compiler: the
// distributions are our own, not the standard library's implementation-defined ones.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  uint64_t Next();
  // [min, max) for integers; max <= min gives min.
  int Range(int min, int max);
  // [min, max] for floats.
  float Range(float min, float max);
  // [0, 1].
  float Value();

 private:
  uint64_t state_[4] = {};
};

}  // namespace engine
