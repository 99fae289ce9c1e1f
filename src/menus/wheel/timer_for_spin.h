#pragma once

#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/static.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game::Brisvane {

// The countdown under the wheel of fortune: 24 hours from the stored moment of the last free
// spin. When they are up it says so, makes the spin button usable and switches itself off, which
// stores the moment it did so as the start of the next 24 hours. The spin itself is paid from the
// stored count like any other.
class TimerForSpin : public engine::Component {
 public:
  static constexpr const char* TIMER_KEY = "TIMER_KEY";
  static const engine::TimeSpan nextFreeTurn;
  // Set by an activation; cleared by the next frame that finds time left, or by a spin. It
  // lasts the whole run, across scene loads.
  static engine::Static<bool> isSpinActivated;

  engine::Ref<engine::Text> timerText;
  engine::TimeSpan remainingTime;
  engine::DateTime timeStamp;
  engine::Ref<engine::Button> SpinButton;
  engine::Ref<engine::GameObject> SpinadsBtn;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void ActivateFreeSpin();

 private:
  void Step();
  void ShowText(const std::string& text);
  void StoreTimeStamp();
};

}  // namespace game::Brisvane
