#pragma once

namespace engine {
class World;
}

namespace game::scenes {

// The game's own physics layers, after the engine's built-in ones. Ground probes and alignment
// rays look only at these, so a truck never takes another truck or a prop for the road.
inline constexpr int kGroundLayer = 8;  // "Ground": the level scenes' drivable surfaces
inline constexpr int kRoadLayer = 9;    // "Road": the city's streets

// Names them in a world, as a project's settings do for every scene.
void NameGameLayers(engine::World& world);

}  // namespace game::scenes
