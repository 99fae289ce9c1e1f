#include "gameplay/vehicle/camera_rigs.h"

namespace game {

// The career and city controllers are not part of the game yet, so no scene has their rigs.
engine::Ref<engine::GameObject> CareerCameraRig() {
  return {};
}

engine::Ref<engine::GameObject> CityCameraRig() {
  return {};
}

}  // namespace game
