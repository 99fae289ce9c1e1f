#pragma once

#include "engine/engine.h"

namespace game {

// Per-layer view distances for the camera on its object: roads, small buildings, skyscrapers,
// trees, street lights and props stop being drawn nearer than the far clip plane. The memory
// settings fill in the six distances as the scene starts; each time this is switched on it hands
// them to the camera half a second of play later.
class CullDistance : public engine::Component {
 public:
  static constexpr int kRoadsLayer = 25;
  static constexpr int kSmallBuildingsLayer = 26;
  static constexpr int kSkyScrappersLayer = 27;
  static constexpr int kTreesLayer = 6;
  static constexpr int kStreetLightsLayer = 21;
  static constexpr int kPropsLayer = 22;
  static constexpr float kApplyDelay = 0.5f;

  float RoadsCullDistance = 0.0f;
  float SmallBuildingsCullDistance = 0.0f;
  float SkyScrappersCullDistance = 0.0f;
  float TreesCullDistance = 0.0f;
  float StreetLightsCullDistance = 0.0f;
  float PropsCullDistance = 0.0f;

  void OnEnable() override;

 private:
  engine::Routine SetCullDistanceLayerMask();
};

}  // namespace game
