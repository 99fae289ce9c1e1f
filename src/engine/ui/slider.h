#pragma once

#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A slider between its minimum and maximum; the value always stays within them.
class Slider : public Selectable {
 public:
  Event<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // A maximum below the minimum is raised to it; the value is kept within the new range.
  void SetRange(float minValue, float maxValue);
  bool wholeNumbers() const { return whole_numbers_; }
  void set_wholeNumbers(bool on);

  float value() const { return value_; }
  // Tells the listeners when the value really changes.
  void set_value(float value);
  void SetValueWithoutNotify(float value) { value_ = Fit(value); }
  // 0 at the minimum, 1 at the maximum.
  float normalizedValue() const;

  // The player drags it to `value`; false when the slider did not respond.
  bool Drag(float value);

 private:
  float Fit(float value) const;

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_numbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
