/*
 * Hands the on-screen controls' values to the car: each frame it copies them whole into this
 * component, or releases every pedal when no controls are active.
 */
#include "platform/vehicle/car_inputs.h"

#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/mobile_inputs.h"
#include "platform/vehicle/scene_manager.h"

namespace vehicle {

void CarInputs::OnEnable() {
  if (auto car = GetComponent<CarController>())
    if (car->isActiveAndEnabled()) SceneManager::RegisterPlayerVehicle(car);
}

void CarInputs::OnDisable() {
  ReleaseAll();
}

void CarInputs::Update() {
  auto controls = MobileInputs::instance();
  if (controls)
    driverInputs() = controls->driverInputs();
  else
    ReleaseAll();
}

}  // namespace vehicle
