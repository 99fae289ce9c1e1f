#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game {

// The graphics-quality panel: medium, low or high. The choice is only stored and shown; nothing
// renders differently.
class Quality : public engine::Component {
 public:
  engine::Ref<engine::Image> LowImg;
  engine::Ref<engine::Image> MedImg;
  engine::Ref<engine::Image> HighImg;
  engine::Sprite SelectedSprite;
  engine::Sprite UnSelectedSprite;

  void OnEnable() override;

  void SetQualityUI();
  void LowSet();
  void MedSet();
  void HighSet();

 private:
  void Choose(int quality);
};

}  // namespace game
