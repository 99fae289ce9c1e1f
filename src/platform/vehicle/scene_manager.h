#pragma once

#include "engine/ref.h"

namespace vehicle {

class CarController;
class VehicleCamera;

// The scene's player car and camera. A car with player inputs becomes the active one when its
// inputs are switched on; a vehicle camera when it is. Missing once they are hidden or gone.
class SceneManager {
 public:
  static engine::Ref<CarController> activePlayerVehicle();
  static engine::Ref<VehicleCamera> activePlayerCamera();

  static void RegisterPlayerVehicle(const engine::Ref<CarController>& car);
  static void DeregisterPlayerVehicle(const CarController& car);
  static void RegisterPlayerCamera(const engine::Ref<VehicleCamera>& camera);
  static void DeregisterPlayerCamera(const VehicleCamera& camera);
};

}  // namespace vehicle
