#pragma once

#include "gameplay/vehicle/mardel_ui_controller.h"
#include "platform/vehicle/dashboard_manager.h"
#include "platform/vehicle/mobile_inputs.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// The on-screen driving controls of a level, `Korv_Canvas`: the mobile inputs with their six
// buttons, the wind effect a NOS boost shows, and the dashboard with its NOS gauge. The NOS
// button starts with 3 boosts.
struct DrivingControls {
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<vehicle::MobileInputs> inputs;
  engine::Ref<Mardel_UIController> Gas, Brake, Left, Right, Handbrake, NosController;
  engine::Ref<vehicle::DashboardManager> nosFiller;
};
DrivingControls KorvCanvas(SceneKit& kit);

}  // namespace game::scenes
