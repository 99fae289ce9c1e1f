/*
 * Holds one reference each to the player's car and camera, shared by the whole scene. Components
 * register themselves or are registered when enabled, and the latest registration replaces the one
 * before.
 */
#include "platform/vehicle/scene_manager.h"

#include "engine/static.h"
#include "engine/world.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"

namespace vehicle {

namespace {
struct State {
  engine::Ref<CarController> vehicle;
  engine::Ref<VehicleCamera> camera;
};
engine::Static<State> g_state;
State& Current() {
  return g_state;
}
}  // namespace

engine::Ref<CarController> SceneManager::activePlayerVehicle() {
  const auto& v = Current().vehicle;
  // A registered car that is switched off is reported as missing but stays registered, so it is
  // found again once switched back on.
  return v && v->isActiveAndEnabled() ? v : engine::Ref<CarController>();
}

engine::Ref<VehicleCamera> SceneManager::activePlayerCamera() {
  const auto& c = Current().camera;
  return c && c->isActiveAndEnabled() ? c : engine::Ref<VehicleCamera>();
}

void SceneManager::RegisterPlayerVehicle(const engine::Ref<CarController>& car) {
  Current().vehicle = car;
}

void SceneManager::DeregisterPlayerVehicle(const CarController& car) {
  // Ignored unless this car is the registered one, so a late call cannot drop its successor.
  if (Current().vehicle.get() == &car) Current().vehicle.reset();
}

void SceneManager::RegisterPlayerCamera(const engine::Ref<VehicleCamera>& camera) {
  Current().camera = camera;
}

void SceneManager::DeregisterPlayerCamera(const VehicleCamera& camera) {
  if (Current().camera.get() == &camera) Current().camera.reset();
}

}  // namespace vehicle
