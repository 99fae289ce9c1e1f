#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/static.h"
#include "engine/ui/text.h"

namespace game {

// The bar along the top of a menu screen with the player's stored name.
class TopBar : public engine::Component {
 public:
  // The first bar of the scene; a later scene's bar takes over once this one is gone.
  static engine::StaticRef<TopBar> instance;

  engine::Ref<engine::Text> PlayerName;

  void Awake() override;
  void Start() override;

  void SetProfileData();
};

}  // namespace game
