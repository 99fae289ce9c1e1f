/*
 * Works the button by writing its isPressing flag directly, past the pointer handlers; the
 * button's own Update then ramps its input up or down. Leaving the zone releases the button even
 * if a finger is still on it.
 */
#include "gameplay/vehicle/on_trigger_nose.h"

#include "engine/physics/collider.h"
#include "gameplay/vehicle/vehicle_controller.h"
#include "gameplay/vehicle/vehicle_controller_manager.h"
#include "gameplay/world/player_tags.h"
#include "platform/vehicle/car_controller.h"

namespace game {

namespace {
// The truck and its parts carry the tag; the zone looks at the touching collider's own object.
bool IsPlayer(const engine::Collider& other) {
  return other.gameObject().CompareTag(kPlayerTag);
}
}  // namespace

void OnTriggerNose::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  // On a NOS button this raises the input without setting NosCheck, so no boost is taken from the
  // count.
  if (mardel_UIController) mardel_UIController->isPressing = true;
  const engine::GameObject& truck = other.gameObject();
  auto car = truck.GetComponent<vehicle::CarController>();
  // Speed is tested at entry only; speeding up inside the zone does not set the flag.
  if (car && truck.GetComponent<VehicleController>() && car->speed >= kCinematicSpeed &&
      VehicleControllerManager::Instance())
    VehicleControllerManager::Instance()->isCinimaticCamera = true;
}

void OnTriggerNose::OnTriggerExit(engine::Collider& other) {
  if (IsPlayer(other) && mardel_UIController) mardel_UIController->isPressing = false;
}

}  // namespace game
