/*
 * Forwards trigger entry and exit by an object with the character tag to the controller of the
 * mode being played, along with this car's Index. Both events share Detect and differ only in the
 * flag they pass.
 */
#include "gameplay/world/dummy_car.h"

#include "engine/physics/collider.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/career_controller.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/player_tags.h"
#include "state/save_data.h"

namespace game {

void DummyCar::OnTriggerEnter(engine::Collider& other) {
  Detect(other, true);
}

void DummyCar::OnTriggerExit(engine::Collider& other) {
  Detect(other, false);
}

void DummyCar::Detect(const engine::Collider& other, bool isEnter) const {
  if (!other.gameObject().CompareTag(kCharacterTag)) return;
  const int mode = SaveData::CurrentMode;
  // A mode that is neither a level nor the city reports nothing, and neither does a missing
  // controller.
  if (SaveData::IsLevelMode(mode) && CareerController::instance)
    CareerController::instance->DummyCarDetect(Index, isEnter);
  if (mode == SaveData::kCityMode && CityController::instance)
    CityController::instance->DummyCarDetect(Index, isEnter);
}

}  // namespace game
