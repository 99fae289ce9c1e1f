#pragma once

#include "engine/math.h"

namespace engine {

// A touch on an on-screen object, as the pointer callbacks receive it.
struct PointerEventData {
  Vector2 position{0.0f};
  Vector2 delta{0.0f};
  int pointerId = 0;
};

}  // namespace engine
