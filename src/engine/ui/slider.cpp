/*
 * Fits values into the slider's range and reports those that still differ once fitted.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Fit(float value) const {
  if (std::isnan(value)) value = min_;
  // Rounding comes before the clamp so that the bounds win: in a range of 0 to 2.5, 2.7 rounds to
  // 3 and ends at 2.5.
  if (whole_numbers_) value = std::round(value);
  return std::clamp(value, min_, max_);
}

void Slider::SetRange(float minValue, float maxValue) {
  min_ = minValue;
  max_ = std::max(minValue, maxValue);
  set_value(value_);
}

void Slider::set_wholeNumbers(bool on) {
  whole_numbers_ = on;
  set_value(value_);
}

void Slider::set_value(float value) {
  const float fitted = Fit(value);
  if (fitted == value_) return;
  value_ = fitted;
  onValueChanged.Invoke(*this, "onValueChanged", value_);
}

float Slider::normalizedValue() const {
  // An empty range gives 0 instead of dividing by zero.
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

bool Slider::Drag(float value) {
  if (!IsInteractable()) return false;
  set_value(value);
  return true;
}

}  // namespace engine
