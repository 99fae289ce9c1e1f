#include "gameplay/modes/career_controller.h"
#include "gameplay/shown.h"
#include "state/sound_manager.h"

namespace game {

using play::SetShown;

namespace {
constexpr double kPraiseSeconds = 2.0;  // real time
}  // namespace

void CareerController::RandomJump() {
  switch (world().random().Range(0, 4)) {
    case 0:
      AmazingJump();
      break;
    case 1:
      WowJump();
      break;
    case 2:
      GreatJump();
      break;
    default:
      CrazyJump();
      break;
  }
}

void CareerController::AmazingJump() {
  Praise(Amazing, &SoundManager::PlayAmazing1);
}

void CareerController::WowJump() {
  Praise(Wow, &SoundManager::PlayWow);
}

void CareerController::GreatJump() {
  Praise(Great, &SoundManager::PlayGreat);
}

void CareerController::CrazyJump() {
  Praise(Crazy, &SoundManager::PlayCrazy);
}

// A praise already up is neither replaced nor queued.
void CareerController::Praise(const engine::Ref<engine::GameObject>& popUp,
                              void (SoundManager::*sound)()) {
  if (IsInJump) return;
  IsInJump = true;
  if (SoundManager::instance) (SoundManager::instance.get()->*sound)();
  for (const auto& shown : {Amazing, Wow, Great, Crazy}) SetShown(shown, false);
  SetShown(popUp, true);
  StartCoroutine(OffJump());
}

engine::Routine CareerController::OffJump() {
  co_await engine::WaitRealSeconds(kPraiseSeconds);
  for (const auto& shown : {Amazing, Wow, Great, Crazy}) SetShown(shown, false);
  IsInJump = false;
}

}  // namespace game
