#include "gameplay/vehicle/vehicle_controller.h"

#include <algorithm>

#include "engine/static.h"
#include "gameplay/modes/career_controller.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/vehicle/mardel_aero_dynamics.h"
#include "gameplay/vehicle/vehicle_controller_manager.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/scene_manager.h"
#include "state/save_data.h"

namespace game {

using engine::Vector3;

namespace {
engine::StaticRef<VehicleController> g_instance;
}  // namespace

engine::Ref<VehicleController> VehicleController::Instance() {
  return g_instance;
}

void VehicleController::Awake() {
  if (!g_instance) g_instance = this;
  // The ground drag is taken as the truck appears, not at its start: a brake pressed before
  // then (a finger already on the pedal as the driving controls come up) would otherwise become
  // the drag on the ground for good, and the truck would crawl.
  TakeBody();
}

void VehicleController::Start() {
  if (!Rigidbody) TakeBody();  // a body added after the wake
  _aeroDynamics = GetComponentInChildren<Mardel_AeroDynamics>();
  if (SaveData::CurrentMode == SaveData::kCityMode)
    GroundLayer = world().layers().GetMask({"Road"});
}

void VehicleController::FixedUpdate() {
  if (!_aeroDynamics) return;
  if (_aeroDynamics->Inair) {
    const int mode = SaveData::CurrentMode;
    // The open world counts no flights. A flight earns one praise pop-up, on the step that
    // reaches kPraiseAirTime.
    if (SaveData::IsLevelMode(mode) || mode == SaveData::kCityMode) AirTime += 1.0f;
    if (SaveData::IsLevelMode(mode) && AirTime == kPraiseAirTime)
      if (const engine::Ref<CareerController> career = CareerController::instance)
        career->RandomJump();
    if (mode == SaveData::kCityMode && AirTime == kPraiseAirTime)
      if (const engine::Ref<CityController> city = CityController::instance) city->RandomJump();
    if (_groundHit)
      AlignToGround();
    else
      SmoothDragTransition(TempDrag);
  }
  if (!_aeroDynamics->Inair) AirTime = 0.0f;
}

void VehicleController::AlignToGround() {
  engine::RaycastHit hit;
  engine::Transform& t = transform();
  if (!engine::Physics::Raycast(t.position(), -engine::kUp, hit, RaycastDistance, AlignmentGround))
    return;
  const engine::Quaternion current = t.rotation();
  const engine::Quaternion target = engine::FromToRotation(t.up(), hit.normal) * current;
  t.set_rotation(engine::Slerp(current, target, TimeForRotation * time().deltaTime()));
  SmoothDragTransition(TempDrag);
}

void VehicleController::ApplyDownForce() {
  bool found = false;
  if (Point1Z)
    found = engine::Physics::Raycast(Point1Z->transform().position(), -engine::kUp, _point1ZRay,
                                     RaycastDistance, GroundLayer);
  _groundHit = found;
  if (_aeroDynamics) _aeroDynamics->GroundHit = found;
}

void VehicleController::TakeBody() {
  Rigidbody = GetComponent<engine::Rigidbody>();
  if (Rigidbody) CurrentDrag = Rigidbody->drag();
}

bool VehicleController::DragEases() const {
  // A scene without a brake button never holds the brake.
  if (SaveData::CurrentMode == SaveData::kCareerMode) {
    const engine::Ref<CareerController> career = CareerController::instance;
    return career && !(career->Brake && career->Brake->isPressing);
  }
  if (SaveData::CurrentMode == SaveData::kCityMode) {
    const engine::Ref<CityController> city = CityController::instance;
    return city && !(city->Brake && city->Brake->isPressing);
  }
  return false;
}

void VehicleController::SmoothDragTransition(float targetDrag) {
  if (!DragEases() || !Rigidbody) return;
  const float drag = Rigidbody->drag();
  Rigidbody->set_drag(drag +
                      (targetDrag - drag) * std::clamp(2.0f * time().deltaTime(), 0.0f, 1.0f));
}

void VehicleController::SwitchCameratoTPS() {
  auto manager = VehicleControllerManager::Instance();
  if (manager && manager->Camera) manager->Camera->cameraMode = vehicle::CameraMode::Chase;
}

void VehicleController::RotateWhileInAir() {
  transform().Rotate(Vector3(0.0f, AirRotationSpeed * time().deltaTime(), 0.0f), true);
}

void VehicleController::ResetCar() {
  auto car = vehicle::SceneManager::activePlayerVehicle();
  if (!car) return;
  engine::Transform& t = car->transform();
  const float heading = t.eulerAngles().y;
  t.set_position(t.position() + Vector3(0.0f, 3.0f, 0.0f));
  t.set_rotation(engine::Euler(0.0f, heading, 0.0f));
}

}  // namespace game
