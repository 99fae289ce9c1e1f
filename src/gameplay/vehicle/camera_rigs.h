#pragma once

#include "engine/engine.h"

namespace game {

// The vehicle camera rig (`Korv_Camera`) of the scene's career controller, and of its city
// controller; missing without that controller. The rig carries the vehicle camera component, and
// the camera with its audio listener sits on the first child of its first child.
engine::Ref<engine::GameObject> CareerCameraRig();
engine::Ref<engine::GameObject> CityCameraRig();

}  // namespace game
