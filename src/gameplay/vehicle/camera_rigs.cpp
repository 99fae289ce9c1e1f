/*
 * Looks up the mode controller afresh on every call and hands back its camera rig, or an empty
 * reference without that controller, so callers must test the result.
 */
#include "gameplay/vehicle/camera_rigs.h"

#include "gameplay/modes/career_controller.h"
#include "gameplay/modes/city_controller.h"

namespace game {

engine::Ref<engine::GameObject> CareerCameraRig() {
  const engine::Ref<CareerController> career = CareerController::instance;
  return career ? career->Korv_Camera : nullptr;
}

engine::Ref<engine::GameObject> CityCameraRig() {
  const engine::Ref<CityController> city = CityController::instance;
  return city ? city->Korv_Camera : nullptr;
}

}  // namespace game
