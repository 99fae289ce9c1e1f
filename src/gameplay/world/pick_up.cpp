#include "gameplay/world/pick_up.h"

#include "gameplay/modes/career_controller.h"
#include "gameplay/world/player_contact.h"
#include "state/save_data.h"

namespace game {

engine::Ref<CareerController> LevelContact(engine::Collider& other) {
  if (!IsPlayer(other)) return nullptr;
  const int mode = SaveData::CurrentMode;
  if (mode != CareerController::kCareerMode && mode != CareerController::kStuntMode) return nullptr;
  return CareerController::instance;
}

}  // namespace game
