// The city's driving aids: the reset, the job placement at the checkpoints, the brake, the tyre
// and wheel effects, the stunt ramp dropped ahead of the truck, the car jump, the praise after a
// long flight, and the radio.

#include <string>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/modes/driving_aids.h"
#include "gameplay/vehicle/player_stats.h"
#include "platform/analytics/analytics.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

namespace {

constexpr int kAidRefill = 4;
constexpr float kResetLift = 3.0f, kResetAlongZ = 1.0f;
constexpr float kResetHoldSeconds = 0.2f, kResetLockSeconds = 5.0f;
constexpr float kRampAhead = 35.0f, kRampAboveGround = 0.5f;
constexpr float kRampSeconds = 10.0f, kRampLockSeconds = 3.0f;
// Once, in the truck's own axes: up and forward.
const engine::Vector3 kJumpImpulse{0.0f, 7000.0f, 3000.0f};
constexpr double kJumpLockSeconds = 4.0;  // scaled
constexpr double kPraiseSeconds = 2.0;    // real
constexpr float kWheelieScale = 2.0f, kWheelieSeconds = 0.4f;

engine::Ref<engine::Button> ButtonOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::Button>() : nullptr;
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
  if (button) button->set_interactable(on);
}

}  // namespace

PraisePopUps CityController::Praises() const {
  return {{Amazing, Wow, Great, Crazy}};
}

// --- reset and placement ---

void CityController::Reset() {
  SetInteractable(ResetBtn, false);
  if (const auto body = DrivenBody()) {
    body->set_isKinematic(true);
    // Up and along the world's z, whichever way the truck faces.
    Korv_Player->transform().set_position(Korv_Player->transform().position() +
                                          engine::Vector3(0.0f, kResetLift, kResetAlongZ));
  }
  Invoke("ResetDelay", kResetHoldSeconds);
  Invoke("ResetButton", kResetLockSeconds);
}

void CityController::ResetButtonAd() {
  if (PressAsksForAd(resetBtnAdInterval)) ShowInterstitial();
}

void CityController::StuntSpawnButtonAd() {
  if (PressAsksForAd(stuntBtnAdInterval)) ShowInterstitial();
}

// Held until the job's countdown (or a reset) lets the truck go.
void CityController::RepositionCarForCheckPointMission() {
  HoldTruckAt(CheckPointMissionPos);
}

// --- brake, tyres and wheels ---

void CityController::BrakeOn() {
  BrakeDrag(Korv_Player);
}

void CityController::EnableTyreEffect(bool isEffect) {
  if (auto stats = DrivenStats()) SetShown(stats->TyreEffect, isEffect);
}

void CityController::IsWheelie(bool isWheelie) {
  if (isWheelie)
    ScaleFrontWheels(Korv_Player, kWheelieScale, kWheelieSeconds);
  else
    ScaleFrontWheels(Korv_Player, 1.0f, 0.0f);
}

// --- the stunt ramp ---

void CityController::StuntSpawnBtn() {
  if (!Korv_Player || !Stunt) return;
  if (count <= 0) {
    ShowInterstitial();
    ShowAd();
  }
  const engine::Transform& truck = Korv_Player->transform();
  const engine::Vector3 probe = truck.position() + truck.forward() * kRampAhead;
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(probe, -engine::kUp, hit)) {
    Stunt->transform().set_position({probe.x, hit.point.y + kRampAboveGround, probe.z});
    // The truck's heading, laid on the slope.
    Stunt->transform().set_rotation(engine::FromToRotation(engine::kUp, hit.normal) *
                                    truck.rotation());
  } else {
    Stunt->transform().set_position(probe);
    Stunt->transform().set_rotation(truck.rotation());
  }
  Stunt->SetActive(true);
  SetInteractable(ButtonOf(StuntSpawn), false);
  CancelInvoke("OffStunt");
  CancelInvoke("OnStuntBtn");
  Invoke("OffStunt", kRampSeconds);
  Invoke("OnStuntBtn", kRampLockSeconds);
  UseCountedAid(count, Counter, nullptr);
}

void CityController::OffStunt() {
  SetShown(Stunt, false);
}

void CityController::OnStuntBtn() {
  SetInteractable(ButtonOf(StuntSpawn), true);
}

void CityController::ShowAd() {
  RefillCountedAid(count, Counter, kAidRefill);
}

// --- the car jump ---

void CityController::CarJump() {
  if (!canJump) return;
  UseCountedAid(countCarJump, CounterCarJump, [this] {
    ShowInterstitial();
    ShowAdCarJump();
  });
  JumpCarReward();
}

void CityController::ShowAdCarJump() {
  RefillCountedAid(countCarJump, CounterCarJump, kAidRefill);
}

void CityController::JumpCarReward() {
  canJump = false;
  if (const auto body = DrivenBody())
    body->AddRelativeForce(kJumpImpulse, engine::ForceMode::Impulse);
  SetInteractable(ButtonOf(JumpCar), false);
  StartCoroutine(ResetJump());
  analytics::Analytics::Of(world()).LogEvent("ZR_CarJumpClick");
}

engine::Routine CityController::ResetJump() {
  co_await engine::WaitSeconds(kJumpLockSeconds);
  canJump = true;
  SetInteractable(ButtonOf(JumpCar), true);
}

// --- praise after a long flight ---

void CityController::RandomJump() {
  Praise(PraisePopUps::Pick(world()));
}

void CityController::AmazingJump() {
  Praise(0);
}

void CityController::WowJump() {
  Praise(1);
}

void CityController::GreatJump() {
  Praise(2);
}

void CityController::CrazyJump() {
  Praise(3);
}

void CityController::Praise(int which) {
  if (Praises().Show(which, IsInJump)) StartCoroutine(OffJump());
}

engine::Routine CityController::OffJump() {
  co_await engine::WaitRealSeconds(kPraiseSeconds);
  Praises().HideAll();
  IsInJump = false;
}

void CityController::RadioBtn() {
  if (SoundManager::instance) SoundManager::instance->SwitchOpenWorldBG();
}

}  // namespace game
