/*
 * Gathers the six distances into one per-layer table and hands it to the camera after a short
 * delay.
 */
#include "gameplay/world/memory_cull_distance.h"

#include "engine/render/camera.h"

namespace game {

void CullDistance::OnEnable() {
  StartCoroutine(SetCullDistanceLayerMask());
}

engine::Routine CullDistance::SetCullDistanceLayerMask() {
  // The distances are read only after this wait, so values filled in during scene start are the
  // ones applied.
  co_await engine::WaitSeconds(kApplyDelay);
  // The braces zero the layers not named below.
  engine::Camera::LayerDistances distances{};
  distances[kRoadsLayer] = RoadsCullDistance;
  distances[kSmallBuildingsLayer] = SmallBuildingsCullDistance;
  distances[kSkyScrappersLayer] = SkyScrappersCullDistance;
  distances[kTreesLayer] = TreesCullDistance;
  distances[kStreetLightsLayer] = StreetLightsCullDistance;
  distances[kPropsLayer] = PropsCullDistance;
  if (auto camera = GetComponent<engine::Camera>()) camera->set_layerCullDistances(distances);
}

}  // namespace game
