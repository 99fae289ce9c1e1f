#include "gameplay/vehicle/camera_rigs.h"

#include "gameplay/modes/career_controller.h"

namespace game {

engine::Ref<engine::GameObject> CareerCameraRig() {
  const engine::Ref<CareerController> career = CareerController::instance;
  return career ? career->Korv_Camera : nullptr;
}

// The city's controller is not part of the game yet, so no scene has its rig.
engine::Ref<engine::GameObject> CityCameraRig() {
  return {};
}

}  // namespace game
