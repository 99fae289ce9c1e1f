#pragma once

#include "engine/component.h"

namespace game {

// Sound hooks for panels and buttons: a panel can sound when it appears, and buttons bind the
// click handlers. Without a sound object every hook is silent.
class UISounds : public engine::Component {
 public:
  // Play the panel-appear sound each time the object is shown.
  bool IsAppearSFX = true;

  void OnEnable() override;

  void BackButtonSFX();
  void NextButtonSFX();
  void UIPopupSFX();
  void UIWooshSFX();
  void GirlhSFX();
};

}  // namespace game
