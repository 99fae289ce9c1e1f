/*
 * Polls the scene's player car every frame and copies its read-outs for display.
 */
#include "platform/vehicle/dashboard_manager.h"

#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_nos.h"
#include "platform/vehicle/scene_manager.h"

namespace vehicle {

void DashboardManager::Update() {
  if (auto car = SceneManager::activePlayerVehicle()) {
    speed = car->absoluteSpeed;
    engineRPM = car->engineRPM;
    // A car with no CarNos leaves the gauge at its last level.
    if (const auto& nos = nos_.GetInChildren(car->gameObject())) nosGaugeFill = nos->nosAmount;
  }
  if (nosGauge) nosGauge->set_fillAmount(nosGaugeFill);
}

}  // namespace vehicle
