#pragma once

#include <utility>

#include "engine/component.h"
#include "engine/render/material.h"

namespace engine {

// Draws its object's mesh with its own copy of a material: changing it changes this object only.
class Renderer : public Component {
 public:
  Renderer() = default;
  explicit Renderer(Material material) : material_(std::move(material)) {}

  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void set_material(const Material& material) { material_ = material; }

 private:
  Material material_;
};

}  // namespace engine
