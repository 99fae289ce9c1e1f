/*
 * Places the camera rig after the frame's updates, in one of three modes, and passes the resulting
 * field of view to the camera below it. Chase keeps a smoothed heading between frames and
 * cinematic keeps a fixed spot. Each mode drops the state of the other, so switching back starts
 * afresh instead of from an outdated pose.
 */
#include "platform/vehicle/vehicle_camera.h"

#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/scene_manager.h"

namespace vehicle {

using engine::Vector3;

namespace {
// The shortest way from one heading to another, degrees.
float DeltaAngle(float from, float to) {
  // The remainder lies between -360 and 360, so one correction is enough: from 350 to 10 gives
  // -340, then +20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}
}  // namespace

engine::Ref<CarController> VehicleCamera::target() const {
  // An assigned car is followed while its object is active, even if its controller is disabled;
  // the fallback needs the controller enabled too.
  if (playerCar && playerCar->gameObject().activeInHierarchy()) return playerCar;
  return SceneManager::activePlayerVehicle();
}

void VehicleCamera::OnEnable() {
  SceneManager::RegisterPlayerCamera(engine::Ref<VehicleCamera>(this));
  placed_ = false;
  cinematic_spot_ = false;
}

void VehicleCamera::OnDisable() {
  SceneManager::DeregisterPlayerCamera(*this);
}

void VehicleCamera::LateUpdate() {
  auto car = target();
  // With no car the rig and its field of view stay as they were.
  if (!car) return;
  switch (cameraMode) {
    case CameraMode::Chase:
      Chase(*car);
      cinematic_spot_ = false;
      break;
    case CameraMode::FirstPerson:
      FirstPerson(*car);
      cinematic_spot_ = false;
      break;
    case CameraMode::Cinematic:
      Cinematic(*car);
      break;
  }
  // The rig decides the view; its camera, on the rig or below it (under a shake), shows it.
  if (const auto& camera = camera_.GetInChildren(gameObject())) camera->fieldOfView = fieldOfView;
}

void VehicleCamera::Chase(const CarController& car) {
  const engine::Transform& t = car.transform();
  const float heading = t.eulerAngles().y;
  // The first chase frame snaps behind the car rather than swinging round from an old heading.
  if (!placed_) {
    yaw_ = heading;
    placed_ = true;
  }
  // The share of the remaining angle closed this frame: 3 x 0.02 s is 0.06. The upper limit keeps
  // a long frame from swinging past the car's heading.
  const float follow = std::clamp(chaseRotationDamping * time().deltaTime(), 0.0f, 1.0f);
  yaw_ += DeltaAngle(yaw_, heading) * follow;
  const engine::Quaternion turn = engine::Euler(0.0f, yaw_, 0.0f);
  transform().set_position(t.position() + Vector3(0.0f, chaseHeight, 0.0f) -
                           turn * engine::kForward * chaseDistance);
  transform().set_rotation(engine::Euler(chasePitch, yaw_, 0.0f));
  // At 65 of 130 km/h the pace is 0.5, which gives a field of view of 60 with the defaults.
  const float pace =
      std::clamp(car.maxSpeed > 0.0f ? car.absoluteSpeed / car.maxSpeed : 0.0f, 0.0f, 1.0f);
  fieldOfView = chaseMinimumFOV + (chaseMaximumFOV - chaseMinimumFOV) * pace;
}

void VehicleCamera::FirstPerson(const CarController& car) {
  const engine::Transform& t = car.transform();
  transform().set_position(t.TransformPoint(firstPersonOffset));
  transform().set_rotation(t.rotation());
  fieldOfView = firstPersonFOV;
  placed_ = false;
}

void VehicleCamera::Cinematic(const CarController& car) {
  const engine::Transform& t = car.transform();
  // With the default range the new spot is about 31 from the car, well inside 60, so it holds
  // while the car passes.
  if (!cinematic_spot_ || engine::Distance(transform().position(), t.position()) > cinematicRange) {
    transform().set_position(t.position() + t.forward() * (cinematicRange * 0.5f) +
                             t.right() * 8.0f + Vector3(0.0f, 3.0f, 0.0f));
    cinematic_spot_ = true;
  }
  transform().LookAt(t.position());
  fieldOfView = cinematicFOV;
  placed_ = false;
}

}  // namespace vehicle
