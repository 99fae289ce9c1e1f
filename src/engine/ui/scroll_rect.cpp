/*
 * Clamps a scroll position on each axis and reports changes.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Unit(float v) {
  return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void ScrollRect::set_normalizedPosition(const Vector2& position) {
  const Vector2 fitted{Unit(position.x), Unit(position.y)};
  // Compared after clamping, so moving x from 1 to 1.2 notifies nobody.
  if (fitted == position_) return;
  position_ = fitted;
  onValueChanged.Invoke(*this, "onValueChanged", position_);
}

}  // namespace engine
