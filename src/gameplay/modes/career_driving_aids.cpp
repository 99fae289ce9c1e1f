/*
 * Carries out the car jump, the brake drag, the NOS boost and the radio switch on the truck being
 * driven. A jump press passes the counter first, then pushes the truck and locks the button until
 * a coroutine frees it. NOS works as a pair: NosActivate sets the boost state and schedules
 * NosOff, which puts resting values back. Both look the truck's parts up afresh, so a truck that
 * is missing or replaced in between is tolerated.
 */
#include <string>

#include "engine/anim/tweens.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/modes/career_controller.h"
#include "gameplay/modes/driving_aids.h"
#include "gameplay/vehicle/player_stats.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_nos.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

namespace {

constexpr int kJumpsPerInterstitial = 4;
// Once, in the truck's own axes: up and forward.
const engine::Vector3 kJumpImpulse{0.0f, 7000.0f, 3000.0f};
constexpr double kJumpLockSeconds = 4.0;
constexpr float kRollingDrag = 0.01f;
constexpr float kNosSeconds = 1.5f;
constexpr float kNosWheelScale = 2.0f;
constexpr float kNosWheelSeconds = 0.4f;
constexpr float kRestingTorqueMultiplier = 20.0f;

engine::Ref<engine::Button> ButtonOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void CareerController::CarJump() {
  // Tested before the counter, so a press during the lock costs no jump.
  if (!canJump) return;
  UseCountedAid(count, Counter, [this] {
    // The refill follows at once, without waiting for the interstitial to end.
    ShowInterstitial();
    ShowAdCarJump();
  });
  JumpCarReward();
}

void CareerController::ShowAdCarJump() {
  RefillCountedAid(count, Counter, kJumpsPerInterstitial);
}

void CareerController::JumpCarReward() {
  // Locked before the push; ResetJump lifts the lock after 4 seconds, even when no truck body was
  // found to push.
  canJump = false;
  if (auto body = TruckBody()) body->AddRelativeForce(kJumpImpulse, engine::ForceMode::Impulse);
  if (auto button = ButtonOf(JumpCar)) button->set_interactable(false);
  StartCoroutine(ResetJump());
  LogEvent("ZR_CarJumpClick");
}

engine::Routine CareerController::ResetJump() {
  co_await engine::WaitSeconds(kJumpLockSeconds);
  canJump = true;
  if (auto button = ButtonOf(JumpCar)) button->set_interactable(true);
}

void CareerController::BrakeOn() {
  BrakeDrag(Korv_Player);
}

void CareerController::BrakeOff() {
  // Writes a fixed drag of 0.01 rather than the value from before braking.
  if (auto body = TruckBody()) body->set_drag(kRollingDrag);
}

void CareerController::SetFrontWheelScale(float scale, float seconds) {
  ScaleFrontWheels(Korv_Player, scale, seconds);
}

// Each step that needs the truck or one of its parts skips itself while it is missing.
void CareerController::NosActivate(float boostMultiplier) {
  auto stats = Korv_Player ? Korv_Player->GetComponent<PlayerStats>() : nullptr;
  if (stats) SetShown(stats->TyreEffect, true);
  SetFrontWheelScale(kNosWheelScale, kNosWheelSeconds);
  if (auto nos = Korv_Player ? Korv_Player->GetComponentInChildren<vehicle::CarNos>() : nullptr)
    nos->torqueMultiplier = boostMultiplier;
  if (NosController) {
    NosController->isPressing = true;
    NosController->CanUseNos = false;
    NosController->ActivateNOS();
  }
  // The delay of 1.5 s outlasts the 0.4 s wheel growth, so the wheels reach double size before
  // NosOff.
  Invoke("NosOff", kNosSeconds);
}

void CareerController::NosOff() {
  auto stats = Korv_Player ? Korv_Player->GetComponent<PlayerStats>() : nullptr;
  if (stats) SetShown(stats->TyreEffect, false);
  // Zero seconds: the wheels return to normal size without a transition.
  SetFrontWheelScale(1.0f, 0.0f);
  if (NosController) {
    NosController->isPressing = false;
    NosController->CanUseNos = true;
    NosController->DeactivateNOS();
  }
  if (auto nos = Korv_Player ? Korv_Player->GetComponentInChildren<vehicle::CarNos>() : nullptr)
    nos->torqueMultiplier = kRestingTorqueMultiplier;
}

void CareerController::RadioBtn() {
  if (SoundManager::instance) SoundManager::instance->SwitchGameplayBG();
}

}  // namespace game
