/*
 * Copies this component's distance, height and pitch to the chase camera of the current mode's rig
 * whenever it is enabled; in other modes, or without a rig or camera, nothing changes.
 */
#include "gameplay/vehicle/camera_config.h"

#include "gameplay/vehicle/camera_rigs.h"
#include "platform/vehicle/vehicle_camera.h"
#include "state/save_data.h"

namespace game {

void CameraConfig::OnEnable() {
  const int mode = SaveData::CurrentMode;
  engine::Ref<engine::GameObject> rig;
  if (mode == SaveData::kCityMode) rig = CityCameraRig();
  if (mode == SaveData::kCareerMode) rig = CareerCameraRig();
  if (!rig) return;
  auto camera = rig->GetComponent<vehicle::VehicleCamera>();
  if (!camera) return;
  camera->chaseDistance = cameraDistance;
  camera->chaseHeight = cameraHeight;
  camera->chasePitch = cameraPitch;
}

}  // namespace game
