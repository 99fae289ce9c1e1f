#pragma once

#include "engine/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/screens/bar_fill.h"

namespace game {

// The start-up loading bar: applies the launch values, asks for an app-open ad, shows it just
// before the bar is full and opens the main menu when it is.
class Splash : public engine::Component {
 public:
  engine::Ref<engine::Image> loadingslider;
  engine::Ref<engine::Text> loadingtext;
  bool oneTime = false;
  bool single = false;

  static constexpr float kFillPerSecond = 0.15f;
  static constexpr float kAppOpenAt = 0.85f;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  BarFill bar_;
};

// The percentage the bar shows for a fill: fill x 100 in single precision, rounded half to even.
int SplashPercent(float fill);

}  // namespace game
