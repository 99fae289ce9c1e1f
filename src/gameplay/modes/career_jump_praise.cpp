/*
 * Puts one of four praise pop-ups on screen by index and takes it down two real seconds later,
 * when the coroutine also clears IsInJump.
 */
#include "gameplay/modes/career_controller.h"
#include "gameplay/modes/driving_aids.h"

namespace game {

namespace {
constexpr double kPraiseSeconds = 2.0;  // real time
}  // namespace

void CareerController::RandomJump() {
  Praise(PraisePopUps::Pick(world()));
}

void CareerController::AmazingJump() {
  Praise(0);
}

void CareerController::WowJump() {
  Praise(1);
}

void CareerController::GreatJump() {
  Praise(2);
}

void CareerController::CrazyJump() {
  Praise(3);
}

// A praise already up is neither replaced nor queued.
void CareerController::Praise(int which) {
  if (PraisePopUps{{Amazing, Wow, Great, Crazy}}.Show(which, IsInJump)) StartCoroutine(OffJump());
}

engine::Routine CareerController::OffJump() {
  co_await engine::WaitRealSeconds(kPraiseSeconds);
  // Hiding all four spares the coroutine from remembering which index was shown.
  PraisePopUps{{Amazing, Wow, Great, Crazy}}.HideAll();
  IsInJump = false;
}

}  // namespace game
