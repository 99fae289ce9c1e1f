#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/pointer.h"
#include "scenes/camera_rig.h"
#include "scenes/driving_controls.h"
#include "scenes/game_layers.h"
#include "scenes/level_scene.h"
#include "scenes/level_truck.h"
#include "scenes/scene_kit.h"
#include "support/world_fixture.h"

namespace testing_support {

// A level in miniature from the level scenes' own pieces: a slab of ground, the driving
// controls, the camera rig, the vehicle-controller manager and the level truck standing at the
// origin facing +z. Ramps and walls are added by the tests.
class DrivingTest : public WorldTest {
 protected:
  game::scenes::DrivingControls controls;
  game::scenes::CameraRig camera;
  engine::Ref<game::VehicleControllerManager> manager;
  engine::Ref<vehicle::CarController> truck;

  DrivingTest() { game::scenes::NameGameLayers(world); }

  void BuildLevel(const engine::Vector3& truckAt = {0, 0, 0}) {
    Build([&](engine::World& w) {
      game::scenes::SceneKit kit(w);
      game::scenes::Ground(kit, {0, 0, 0}, {400, 1, 1000});
      controls = game::scenes::KorvCanvas(kit);
      camera = game::scenes::KorvCamera(kit);
      manager = game::scenes::VehicleControllers(kit, camera);
      auto root =
          w.Instantiate(game::scenes::LevelTruck("Truck"), truckAt, engine::IdentityRotation());
      truck = root->GetComponent<vehicle::CarController>();
    });
    Seconds(1.0);  // settled on its wheels
  }

  // A ramp of the level scenes rising toward +z from the ground at `startZ`.
  void Ramp(float startZ, float degrees, float length, float width = 10.0f) {
    Build([&](engine::World& w) {
      game::scenes::SceneKit kit(w);
      game::scenes::Ramp(kit, "Ramp", {0, 0, startZ}, degrees, length, width);
    });
  }

  static void Press(game::Mardel_UIController& button) { button.OnPointerDown({}); }
  static void Release(game::Mardel_UIController& button) { button.OnPointerUp({}); }
};

}  // namespace testing_support
