#pragma once

#include <array>

#include "engine/component.h"

namespace engine {

// A camera's settings, as the scenes and the memory settings read and write them. Nothing is
// drawn; the record is what a renderer would use.
class Camera : public Component {
 public:
  static constexpr int kLayerCount = 32;
  using LayerDistances = std::array<float, kLayerCount>;

  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;

  // Per render layer; 0 means the layer has no limit of its own and is clipped by the far plane.
  const LayerDistances& layerCullDistances() const { return layer_cull_distances_; }
  void set_layerCullDistances(const LayerDistances& distances) {
    layer_cull_distances_ = distances;
  }
  // How far objects of `layer` are seen: its own distance when set and nearer, else the far
  // clip plane.
  float ViewDistance(int layer) const;

 private:
  LayerDistances layer_cull_distances_{};
};

}  // namespace engine
