#pragma once

#include <string>

#include "engine/math.h"

namespace engine {

// A picture an image or sprite renderer shows: its name and its size in pixels. An empty name is
// no picture at all.
struct Sprite {
  std::string name;
  Vector2 size{0.0f};

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
