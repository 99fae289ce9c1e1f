#pragma once

#include <string>
#include <utility>

#include "engine/component.h"

namespace engine {

// A full-screen effect on a camera (water distortion, colour clamp). It shows while enabled.
class ScreenFilter : public Component {
 public:
  ScreenFilter() = default;
  explicit ScreenFilter(std::string kind) : kind(std::move(kind)) {}

  std::string kind;
};

}  // namespace engine
