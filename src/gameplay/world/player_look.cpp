/*
 * Turns an object about its vertical axis relative to a watched truck. Start schedules a repeated
 * look-up that, in the city, replaces playerObject with the controller's current vehicle. Update
 * then works out the heading each frame from whatever playerObject holds.
 */
#include "gameplay/world/player_look.h"

#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "state/save_data.h"

namespace game {

void playerLook::Awake() {
  RegisterMethod("SetCUrrentVehicle", [this] { SetCUrrentVehicle(); });
}

void playerLook::Start() {
  InvokeRepeating("SetCUrrentVehicle", kFirstLook, kLookEvery);
}

void playerLook::SetCUrrentVehicle() {
  // While any of these conditions fails, the previous playerObject is kept.
  if (SaveData::CurrentMode == SaveData::kCityMode && CityController::instance &&
      CityController::instance->Korv_Player)
    playerObject = CityController::instance->Korv_Player;
}

void playerLook::Update() {
  if (!playerObject) return;
  const engine::Vector3 truck = playerObject->transform().position();
  const engine::Vector3 own = transform().position();
  if (engine::Distance(truck, own) <= stoppingDistance) {
    distance = true;
    return;
  }
  engine::Vector3 direction = truck - own;
  // Height is dropped only after the distance test, so stoppingDistance is measured in 3D while
  // the heading is flat.
  direction.y = 0.0f;
  if (!IsCheckPoint) direction = -direction;
  // Straight above or below there is no heading to take: the last one stays.
  if (engine::Magnitude(direction) > 0.0f) {
    targetRotation = engine::LookRotation(direction);
    transform().set_rotation(engine::Euler(0.0f, engine::EulerAngles(targetRotation).y, 0.0f));
  }
  distance = false;
}

}  // namespace game
