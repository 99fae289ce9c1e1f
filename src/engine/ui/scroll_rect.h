#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/event.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A scrolling view over its content. The position runs from 0 to 1 on each axis (0, 0 at the
// bottom left).
class ScrollRect : public Component {
 public:
  Ref<RectTransform> content;
  Event<Vector2> onValueChanged;

  Vector2 normalizedPosition() const { return position_; }
  // Kept within 0..1; tells the listeners when the position really changes.
  void set_normalizedPosition(const Vector2& position);
  float horizontalNormalizedPosition() const { return position_.x; }
  void set_horizontalNormalizedPosition(float x) { set_normalizedPosition({x, position_.y}); }
  float verticalNormalizedPosition() const { return position_.y; }
  void set_verticalNormalizedPosition(float y) { set_normalizedPosition({position_.x, y}); }

 private:
  Vector2 position_{0.0f, 1.0f};
};

}  // namespace engine
