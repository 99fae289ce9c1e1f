#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/pointer.h"
#include "scenes/camera_rig.h"
#include "scenes/driving_controls.h"
#include "scenes/game_layers.h"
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
      auto slab = w.CreateGameObject("Slab");
      slab->set_layer(game::scenes::kGroundLayer);
      slab->transform().set_position({0, -0.5f, 0});
      slab->AddComponent<engine::BoxCollider>()->set_size({400, 1, 1000});
      game::scenes::SceneKit kit(w);
      controls = game::scenes::KorvCanvas(kit);
      camera = game::scenes::KorvCamera(kit);
      manager = game::scenes::VehicleControllers(kit, camera);
      auto root =
          w.Instantiate(game::scenes::LevelTruck("Truck"), truckAt, engine::IdentityRotation());
      truck = root->GetComponent<vehicle::CarController>();
    });
    Seconds(1.0);  // settled on its wheels
  }

  // A ramp rising toward +z from the ground at `startZ`.
  void Ramp(float startZ, float degrees, float length, float width = 10.0f) {
    Build([&](engine::World& w) {
      auto ramp = w.CreateGameObject("Ramp");
      ramp->set_layer(game::scenes::kGroundLayer);
      const engine::Quaternion tilt = engine::Euler(-degrees, 0, 0);
      const float thickness = 1.0f;
      // The top face's lower edge lies on the ground at startZ.
      ramp->transform().set_position(engine::Vector3(0, 0, startZ) -
                                     tilt * engine::Vector3(0, thickness / 2, -length / 2));
      ramp->transform().set_rotation(tilt);
      ramp->AddComponent<engine::BoxCollider>()->set_size({width, thickness, length});
    });
  }

  static void Press(game::Mardel_UIController& button) { button.OnPointerDown({}); }
  static void Release(game::Mardel_UIController& button) { button.OnPointerUp({}); }
};

}  // namespace testing_support
