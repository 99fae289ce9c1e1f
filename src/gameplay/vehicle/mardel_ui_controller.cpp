#include "gameplay/vehicle/mardel_ui_controller.h"

#include <algorithm>
#include <string>

#include "platform/vehicle/mobile_inputs.h"
#include "platform/vehicle/scene_manager.h"
#include "platform/vehicle/vehicle_camera.h"
#include "services/interstitial_request.h"

namespace game {

namespace {

void ShowWindEffect(bool on) {
  auto inputs = vehicle::MobileInputs::instance();
  if (inputs && inputs->windEffect) inputs->windEffect->SetActive(on);
}

void SetChaseMaximumFOV(float fov) {
  if (auto camera = vehicle::SceneManager::activePlayerCamera()) camera->chaseMaximumFOV = fov;
}

}  // namespace

void Mardel_UIController::Awake() {
  button = GetComponent<engine::Button>();
}

void Mardel_UIController::OnEnable() {
  isPressing = false;
  input = 0.0f;
}

void Mardel_UIController::OnDisable() {
  isPressing = false;
  input = 0.0f;
}

void Mardel_UIController::OnPointerDown(const engine::PointerEventData& /*event*/) {
  if (!CanUseNos) return;
  if (!isNos) {
    isPressing = true;
  } else if (!NosCheck) {
    NosCheck = true;  // the NOS step decides at the next frame whether a boost starts
  } else {
    isPressing = true;
  }
}

void Mardel_UIController::OnPointerUp(const engine::PointerEventData& /*event*/) {
  // A boost runs on until the gauge is low, whatever the finger does.
  if (!isNos) isPressing = false;
}

void Mardel_UIController::Update() {
  NosStep();
  InputStep();
}

void Mardel_UIController::InputStep() {
  if (button && !button->interactable()) {
    input = 0.0f;
    isPressing = false;
    return;
  }
  const float dt = time().deltaTime();
  input += isPressing ? dt * sensitivity : -dt * gravity;
  input = std::clamp(input, 0.0f, 1.0f);
}

float Mardel_UIController::NosLeft() const {
  return nosFiller && nosFiller->nosGauge ? nosFiller->nosGauge->fillAmount() : 0.0f;
}

void Mardel_UIController::NosStep() {
  if (!NosCheck) return;
  // Out of boosts shows only as an activation begins: the boost that took the count below 0
  // runs its whole length like any other, and the next press refills.
  if (count < 0 && countDecreased) {
    isPressing = false;
    NosCheck = false;
    DeactivateNOS();
    if (!nosEnd) {
      ShowInterstitial();
      ShowAd();
    }
    return;
  }
  if (NosLeft() <= MIN_NOS_FILL_AMOUNT) {
    // Ends a running boost, or refuses a new one without taking a boost.
    isPressing = false;
    NosCheck = false;
    countDecreased = true;
    DeactivateNOS();
    return;
  }
  isPressing = true;
  if (countDecreased) {
    countDecreased = false;
    if (auto camera = vehicle::SceneManager::activePlayerCamera())
      INACTIVE_FOV = camera->chaseMaximumFOV;
    --count;
    if (Counter && count >= 1) Counter->set_text(std::to_string(count));
    if (Counter && count == 0) Counter->set_text("AD");
  }
  ActivateNOS();
}

void Mardel_UIController::ActivateNOS() {
  ShowWindEffect(true);
  SetChaseMaximumFOV(ACTIVE_FOV);
}

void Mardel_UIController::DeactivateNOS() {
  if (!vehicle::MobileInputs::instance()) return;
  ShowWindEffect(false);
  SetChaseMaximumFOV(INACTIVE_FOV);
}

void Mardel_UIController::ShowInterstitial() {
  RequestInterstitial();
}

void Mardel_UIController::ShowAd() {
  count = 3;
  if (Counter) Counter->set_text("3");
  isPressing = false;
  countDecreased = true;
  DeactivateNOS();
}

}  // namespace game
