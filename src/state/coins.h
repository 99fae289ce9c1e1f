#pragma once

#include <climits>

namespace game::Coins {

// balance + delta, held at the ends of int instead of wrapping: a stored balance may be any int.
constexpr int SaturatingAdd(int balance, int delta) {
  const long long sum = static_cast<long long>(balance) + delta;
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

// Adds `delta` (negative to spend) to SaveData::Coins with saturation; returns the new balance.
// Like every setter it does not save.
int Add(int delta);

}  // namespace game::Coins
