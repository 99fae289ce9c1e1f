#pragma once

#include "engine/render/camera.h"
#include "gameplay/vehicle/stress_receiver.h"
#include "gameplay/vehicle/vehicle_controller_manager.h"
#include "platform/vehicle/vehicle_camera.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// The chase-camera rig of a level, `Korv_Camera`. The rig sets its own object's pose every late
// frame, so the shake sits below it (`CameraShake`), and the camera with the scene's audio
// listener below that (`Camera`: the first child of the rig's first child).
struct CameraRig {
  engine::Ref<vehicle::VehicleCamera> rig;
  engine::Ref<StressReceiver> shake;
  engine::Ref<engine::Camera> camera;
};
CameraRig KorvCamera(SceneKit& kit);

// The scene's `VehicleControllerManager`, bound to the rig: its shake and its chase camera.
engine::Ref<VehicleControllerManager> VehicleControllers(SceneKit& kit, const CameraRig& camera,
                                                         bool camShake = true);

}  // namespace game::scenes
