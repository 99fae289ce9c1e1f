#include "engine/physics/rigidbody.h"
#include "gameplay/modes/career_controller.h"
#include "gameplay/modes/driving_aids.h"

namespace game {

namespace {

// Up and along world z, the rotation left as it is: a truck on its roof stays on its roof.
const engine::Vector3 kResetLift{0.0f, 3.0f, 1.0f};
constexpr float kKinematicSeconds = 0.2f;
constexpr float kButtonLockSeconds = 2.0f;

}  // namespace

// Each step that needs the truck skips itself while there is none (a press in the moments
// before it spawns); the button locks all the same.
void CareerController::ResetBtn() {
  if (ResetButton) ResetButton->set_interactable(false);
  if (auto body = TruckBody()) body->set_isKinematic(true);
  if (Korv_Player) {
    engine::Transform& t = Korv_Player->transform();
    t.set_position(t.position() + kResetLift);
  }
  Invoke("ResetDelay", kKinematicSeconds);
  Invoke("DelayResetButton", kButtonLockSeconds);
}

void CareerController::ResetDelay() {
  if (auto body = TruckBody()) body->set_isKinematic(false);
}

void CareerController::DelayResetButton() {
  if (ResetButton) ResetButton->set_interactable(true);
}

void CareerController::ResetButtonAd() {
  if (PressAsksForAd(resetBtnAdInterval)) ShowInterstitial();
}

}  // namespace game
