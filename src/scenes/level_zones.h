#pragma once

#include "scenes/scene_kit.h"

namespace game::scenes {

// What the level scenes add to their courses: a failure zone below the ground, scrolling arrows
// and spinning signs on every lane; a pond beside the career lanes; in the stunt park two jump
// pads and pulling platforms on the long runs.
void CareerLaneProps(SceneKit& kit);
void StuntParkZones(SceneKit& kit);
// The open world's: two jump pads by the start, one straight ahead of the truck; arrows, signs
// and footballs about the farmyard.
void OpenWorldZones(SceneKit& kit);

}  // namespace game::scenes
