#pragma once

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/vehicle/dashboard_manager.h"
#include "platform/vehicle/input_button.h"

namespace game {

// An on-screen driving button (gas, brake, left, right, handbrake or NOS). Its press becomes a
// smooth value `input` in 0..1, which the vehicle's mobile inputs read every frame.
//
// The NOS button hands out a few boosts: a press starts one, which then runs on its own until
// the NOS gauge is nearly empty, with a wider chase view and the wind effect shown. When the
// boosts are used up, the next press asks for an interstitial and refills them to 3.
class Mardel_UIController : public vehicle::InputButton {
 public:
  static constexpr float MIN_NOS_FILL_AMOUNT = 0.15f;

  engine::Ref<engine::Button> button;  // on the same object, found at wake
  float input = 0.0f;
  float sensitivity = 5.0f;  // rise of `input` per second while pressed
  float gravity = 5.0f;      // fall of `input` per second while released
  bool isPressing = false;
  bool isNos = false;
  // Running out of boosts then neither asks for an interstitial nor refills.
  bool nosEnd = false;
  // The driving screen whose NOS gauge says how much NOS is left.
  engine::Ref<vehicle::DashboardManager> nosFiller;
  int count = 0;  // boosts left; -1 once the boost taken at 0 is gone
  engine::Ref<engine::Text> Counter;
  bool NosCheck = false;       // an activation is running
  bool countDecreased = true;  // the next activation takes a boost from `count`
  float ACTIVE_FOV = 80.0f;    // the chase view's widest field of view during a boost
  float INACTIVE_FOV = 50.0f;  // and after it: taken from the camera as each boost starts
  bool CanUseNos = true;       // presses are taken

  float ReadInput() const override { return input; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;
  void Update() override;

  // The boost look: wind effect and the chase camera's field of view.
  void ActivateNOS();
  void DeactivateNOS();
  void ShowInterstitial();
  // Back to 3 boosts.
  void ShowAd();

 private:
  void NosStep();
  void InputStep();
  // The NOS gauge's fill; a screen without a gauge reads as empty, so no boost starts blind.
  float NosLeft() const;
};

}  // namespace game
