#pragma once

#include "engine/component.h"
#include "engine/render/color.h"

namespace engine {

// Something drawn on a screen panel, with a tint whose alpha fades it.
class Graphic : public Component {
 public:
  Color color;
};

}  // namespace engine
