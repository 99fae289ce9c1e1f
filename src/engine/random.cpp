/*
 * Each number comes from one generator step in Next(), so the order of calls, integer and float
 * alike, decides the results. Seed() spreads one number over the four state words through
 * SplitMix.
 */
#include "engine/random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
  for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::Next() {
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

// An empty range returns without advancing the sequence. The span is taken in 64 bits because max
// - min can overflow an int; Range(3, 7) has span 4 and gives 3 to 6.
int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

float Random::Value() {
  // The top 53 bits fit a double exactly; narrowing the largest of them to float rounds up to 1.
  return static_cast<float>(static_cast<double>(Next() >> 11) / static_cast<double>(1ULL << 53));
}

}  // namespace engine
