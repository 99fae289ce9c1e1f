/*
 * Fills one static reference at wake; a manager that finds another one there leaves it in place
 * and destroys its own whole game object, not just the component.
 */
#include "gameplay/vehicle/vehicle_controller_manager.h"

#include "engine/static.h"

namespace game {

namespace {
engine::StaticRef<VehicleControllerManager> g_instance;
}  // namespace

engine::Ref<VehicleControllerManager> VehicleControllerManager::Instance() {
  return g_instance;
}

void VehicleControllerManager::Awake() {
  if (g_instance && g_instance.get() != this) {
    world().Destroy(engine::Ref<engine::GameObject>(&gameObject()));
    return;
  }
  g_instance = this;
}

}  // namespace game
