/*
 * Picks one row of a fixed table by the device's memory size and, once at start, copies its values
 * into the traffic spawner, cull-distance components, cameras and scenery groups. The cull
 * components only store their distances here and pass them on later.
 */
#include "gameplay/world/memory_settings.h"

#include <array>

#include "engine/device.h"
#include "state/shown.h"

namespace game {

namespace {

constexpr int kNoTop = 0;

// Rows must rise by top, with the kNoTop row last, because the lookup takes the first row that
// fits: 3500 MB passes the 3000 row and gets the 4000 one, with 7 traffic vehicles.
constexpr std::array<MemoryBand, 4> kBands = {{
    {3000, 4, 250, 50, 50, 80, 50, 50, 50, 150, false, false, false, false, false},
    {4000, 7, 250, 50, 50, 80, 50, 50, 50, 150, false, false, false, false, false},
    {5000, 10, 250, 50, 50, 80, 50, 50, 50, 150, true, false, false, true, false},
    {kNoTop, 13, 300, 80, 80, 150, 150, 120, 120, 200, true, true, true, true, true},
}};

void Apply(const MemoryBand& band, CullDistance& cull) {
  cull.StreetLightsCullDistance = band.streetLights;
  cull.TreesCullDistance = band.trees;
  cull.SmallBuildingsCullDistance = band.smallBuildings;
  cull.RoadsCullDistance = band.roads;
  cull.SkyScrappersCullDistance = band.skyScrapers;
  cull.PropsCullDistance = band.props;
}

}  // namespace

const MemoryBand& MemoryBandFor(int memoryMB) {
  for (const MemoryBand& band : kBands)
    if (band.maxMemoryMB == kNoTop || memoryMB <= band.maxMemoryMB) return band;
  return kBands.back();
}

void DisableObjectsBasedOnMemory::Start() {
  const MemoryBand& band = MemoryBandFor(engine::Device::Of(world()).systemMemorySize());
  if (_TrafficSpawner) {
    _TrafficSpawner->maxActiveVehicles = band.maxTrafficVehicles;
    _TrafficSpawner->spawnRadius = band.trafficRadius;
  }
  Apply(band, *cullDistance);
  Apply(band, *cullDistance2);
  korvCamera->farClipPlane = band.farClipPlane;
  characterCamera->farClipPlane = band.farClipPlane;
  trees->SetActive(band.showTrees);
  flowerPots->SetActive(band.showFlowerPots);
  SetShown(props, band.showProps);
  SetShown(OffroadCoins, band.showOffroadCoins);
  SetShown(Rocks, band.showRocks);
}

}  // namespace game
