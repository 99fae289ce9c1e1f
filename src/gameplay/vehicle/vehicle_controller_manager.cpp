#include "gameplay/vehicle/vehicle_controller_manager.h"

namespace game {

namespace {
engine::Ref<VehicleControllerManager> g_instance;
const bool kResetRegistered = [] {
  engine::StaticResets::Register([] { g_instance.reset(); });
  return true;
}();
}  // namespace

engine::Ref<VehicleControllerManager> VehicleControllerManager::Instance() {
  (void)kResetRegistered;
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
