#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "gameplay/world/memory_cull_distance.h"
#include "platform/traffic/traffic_spawner.h"

namespace game {

// What a phone of a given memory size can carry, in four bands; a band's top is part of it
// (3000 MB is the lowest band, 5001 MB the highest).
struct MemoryBand {
  int maxMemoryMB;  // the band's top; the last band has no top
  int maxTrafficVehicles;
  float trafficRadius;
  float streetLights, trees, smallBuildings, roads, skyScrapers, props;  // view distances
  float farClipPlane;
  bool showTrees, showFlowerPots, showProps, showOffroadCoins, showRocks;
};

// The band of a phone that reports `memoryMB`.
const MemoryBand& MemoryBandFor(int memoryMB);

// Keeps a scene light on small phones: at scene start it reads the phone's memory and, by its
// band, sets how many traffic cars may drive, how far both cameras see, the per-layer view
// distances and which optional scenery groups are shown. The traffic spawner, props, off-road
// coins and rocks are optional.
class DisableObjectsBasedOnMemory : public engine::Component {
 public:
  engine::Ref<engine::GameObject> trees;
  engine::Ref<engine::GameObject> flowerPots;
  engine::Ref<engine::GameObject> props;
  engine::Ref<engine::GameObject> OffroadCoins;
  engine::Ref<engine::GameObject> Rocks;
  engine::Ref<traffic::TrafficSpawner> _TrafficSpawner;
  engine::Ref<CullDistance> cullDistance;
  engine::Ref<CullDistance> cullDistance2;
  engine::Ref<engine::Camera> korvCamera;
  engine::Ref<engine::Camera> characterCamera;

  void Start() override;
};

}  // namespace game
