/*
 * Picks a layer's view distance: with a far plane of 1000, own distances of 200, 0 and 1500 give
 * 200, 1000 and 1000.
 */
#include "engine/render/camera.h"

#include <algorithm>

namespace engine {

float Camera::ViewDistance(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return farClipPlane;
  const float own = layer_cull_distances_[static_cast<size_t>(layer)];
  return own > 0.0f ? std::min(own, farClipPlane) : farClipPlane;
}

}  // namespace engine
