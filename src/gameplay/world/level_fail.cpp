#include "gameplay/world/level_fail.h"

#include "engine/physics/collider.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/career_controller.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/player_tags.h"
#include "state/save_data.h"

namespace game {

void LevelFail::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& go = other.gameObject();
  const bool truck = IsTruckPart(go);
  if (!truck && !go.CompareTag(kCharacterTag)) return;
  const int mode = SaveData::CurrentMode;
  if (mode == SaveData::kCityMode) {
    if (CityController::instance) CityController::instance->LevelFailed();
  } else if (SaveData::IsLevelMode(mode) && CareerController::instance) {
    // In a level the driver on foot is only put back; the truck fails the level.
    if (truck)
      CareerController::instance->LevelFailed();
    else
      CareerController::instance->ResetCharacter();
  }
}

}  // namespace game
