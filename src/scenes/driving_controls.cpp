/*
 * Builds the driving canvas and stores the pedal, steering and NOS buttons twice: in the
 * MobileInputs component on the canvas, and in the returned DrivingControls, from which a scene
 * passes the same buttons to its mode controller.
 */
#include "scenes/driving_controls.h"

#include <string>

namespace game::scenes {

namespace {
constexpr int kBoosts = 3;
}  // namespace

DrivingControls KorvCanvas(SceneKit& kit) {
  DrivingControls c;
  // A driving button answers to being held, not to clicks; its object is named after the field
  // the mode controllers keep it in.
  auto held = [&](const char* name, const char* label) {
    // kit.Add works on the object being built, so the component is added inside the button's
    // callback and carried out through this variable.
    engine::Ref<Mardel_UIController> button;
    kit.Button(name, label, [&] { button = kit.Add<Mardel_UIController>(); });
    return button;
  };
  c.inputs = kit.Node<vehicle::MobileInputs>("Korv_Canvas", [&](const auto& inputs) {
    inputs->gasButton = c.Gas = held("Gas", "GAS");
    inputs->brakeButton = c.Brake = held("Brake", "BRAKE");
    inputs->leftButton = c.Left = held("Left", "LEFT");
    inputs->rightButton = c.Right = held("Right", "RIGHT");
    inputs->handbrakeButton = c.Handbrake = held("Handbrake", "HANDBRAKE");
    kit.Button("NosController", "NOS", [&] {
      c.NosController = kit.Add<Mardel_UIController>();
      c.NosController->isNos = true;
      c.NosController->count = kBoosts;
      // The label is made from the same constant as `count`, so the two agree at the start.
      c.NosController->Counter = kit.Text("Counter", std::to_string(kBoosts));
    });
    inputs->nosButton = c.NosController;
    inputs->windEffect = kit.Node("WindEffect", kHidden, [&] {
      kit.Add<engine::Image>()->sprite = {"WindEffect", {}};
    });
    c.nosFiller = kit.Node<vehicle::DashboardManager>("nosFiller", [&](const auto& dashboard) {
      dashboard->nosGauge = kit.Image("NosGauge");
      dashboard->nosGauge->sprite = {"NosGauge", {}};
    });
    c.NosController->nosFiller = c.nosFiller;
  });
  // The canvas is the object the inputs sit on, so hiding it hides every control built above.
  c.canvas = engine::Ref<engine::GameObject>(&c.inputs->gameObject());
  return c;
}

}  // namespace game::scenes
