#pragma once

#include "engine/component.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace engine {

// A sprite placed in the world (the wheel's lights and pins), with a tint.
class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color;
  // Drawing order among renderers: higher draws over lower.
  int sortingOrder = 0;
};

}  // namespace engine
