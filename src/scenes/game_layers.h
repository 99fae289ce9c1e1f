#pragma once

#include "gameplay/world/memory_cull_distance.h"

namespace engine {
class World;
}

namespace game::scenes {

// The game's own physics layers, after the engine's built-in ones. Ground probes and alignment
// rays look only at these, so a truck never takes another truck or a prop for the road.
inline constexpr int kGroundLayer = 8;  // "Ground": the level scenes' drivable surfaces
inline constexpr int kRoadLayer = 9;    // "Road": the city's streets

// The scenery's render layers, each with a view distance of its own on the city's cameras
// (the memory settings set them by the phone's memory).
inline constexpr int kTreesLayer = CullDistance::kTreesLayer;
inline constexpr int kStreetLightsLayer = CullDistance::kStreetLightsLayer;
inline constexpr int kPropsLayer = CullDistance::kPropsLayer;
// The streets' surfaces; their colliders are on "Road".
inline constexpr int kRoadsLayer = CullDistance::kRoadsLayer;
inline constexpr int kSmallBuildingsLayer = CullDistance::kSmallBuildingsLayer;
inline constexpr int kSkyScrapersLayer = CullDistance::kSkyScrappersLayer;

// Names them in a world, as a project's settings do for every scene.
void NameGameLayers(engine::World& world);

}  // namespace game::scenes
