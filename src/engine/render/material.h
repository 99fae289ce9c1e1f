#pragma once

#include <string>

#include "engine/math.h"
#include "engine/render/color.h"

namespace engine {

// The look of a surface: a colour and the offset of its main texture (a scrolling texture moves
// the offset).
struct Material {
  std::string name;
  Color color;
  Vector2 mainTextureOffset{0.0f};

  bool operator==(const Material&) const = default;
};

}  // namespace engine
