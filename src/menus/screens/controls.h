#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "platform/vehicle/settings.h"

namespace game {

// The control-scheme panel: arrow buttons, tilt or steering wheel. The choice is stored and
// handed to the driving controls at once; the levels hand the stored one over again at start.
class Controls : public engine::Component {
 public:
  engine::Ref<engine::Image> ArrowImg;
  engine::Ref<engine::Image> GyroImg;
  engine::Ref<engine::Image> SteeringImg;
  engine::Sprite SelectedSprite;
  engine::Sprite UnSelectedSprite;

  void OnEnable() override;

  void SetControlsUI();
  void ArrowSet();
  void GyroSet();
  void SteeringSet();

 private:
  void Choose(vehicle::ControlScheme scheme, int control);
};

}  // namespace game
