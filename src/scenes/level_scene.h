#pragma once

#include "gameplay/modes/career_controller.h"
#include "scenes/camera_rig.h"
#include "scenes/driving_controls.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// What the career and the stunt scene share: the level controller with the truck templates, the
// driving controls carrying the result panels, the chase camera with its manager, the HUD with
// its pop-ups and panels, the screen effects and the loading cover. The scene adds its ground,
// its courses and its level tables.
struct LevelScene {
  engine::Ref<CareerController> career;
  DrivingControls controls;
  CameraRig camera;
  engine::Ref<VehicleControllerManager> manager;
  engine::Ref<engine::GameObject> effects;  // the screen effects' canvas
  // The finish gates' shared screen fade and cut-scene, on that canvas.
  engine::Ref<engine::Image> fader;
  engine::Ref<engine::GameObject> cutscene;
};
LevelScene BuildLevelScene(SceneKit& kit, bool camShake);

// A one-shot burst of confetti, hidden until it is shown.
engine::Ref<engine::GameObject> Confetti(SceneKit& kit);

// A slab of drivable ground centred at `centre`, its top face at y = 0.
engine::Ref<engine::GameObject> Ground(SceneKit& kit, const engine::Vector3& centre,
                                       const engine::Vector3& size);
// A ramp rising toward +z from the ground at `start`.
engine::Ref<engine::GameObject> Ramp(SceneKit& kit, const std::string& name,
                                     const engine::Vector3& start, float degrees, float length,
                                     float width);
// A trigger box standing on the ground at `at`, as the pick-ups and gates are.
engine::Ref<engine::GameObject> TriggerBox(SceneKit& kit, const std::string& name,
                                           const engine::Vector3& at, const engine::Vector3& size);

}  // namespace game::scenes
