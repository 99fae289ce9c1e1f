#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// Where a widget sits on its panel and how large it is. Rotation and scale stay on the object's
// transform.
class RectTransform : public Component {
 public:
  Vector2 anchoredPosition{0.0f};
  Vector2 sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
