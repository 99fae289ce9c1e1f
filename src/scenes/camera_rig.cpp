/*
 * Builds the camera objects of a level and binds the vehicle manager to them. The rig must be
 * built first, as the manager takes its references from it.
 */
#include "scenes/camera_rig.h"

#include "engine/audio/audio_listener.h"

namespace game::scenes {

CameraRig KorvCamera(SceneKit& kit) {
  CameraRig c;
  // The nested callbacks fill c by reference, so they have to run before this function returns.
  c.rig = kit.Object<vehicle::VehicleCamera>("Korv_Camera", [&](const auto&) {
    c.shake = kit.Object<StressReceiver>("CameraShake", [&](const auto&) {
      c.camera = kit.Object<engine::Camera>("Camera",
                                            [&](const auto&) { kit.Add<engine::AudioListener>(); });
    });
  });
  return c;
}

engine::Ref<VehicleControllerManager> VehicleControllers(SceneKit& kit, const CameraRig& camera,
                                                         bool camShake) {
  auto manager = kit.Object<VehicleControllerManager>("VehicleControllerManager");
  manager->CamShake = camShake;
  manager->StressReceiver = camera.shake;
  manager->Camera = camera.rig;
  return manager;
}

}  // namespace game::scenes
