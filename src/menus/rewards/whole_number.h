#pragma once

#include <climits>
#include <cmath>

namespace game {

// A float with its fraction dropped, as an int. Counts come from scene data, so one beyond the
// range of int is held at its end (and a NaN reads 0) instead of being undefined.
inline int WholeNumber(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT_MAX;
  if (value <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace game
