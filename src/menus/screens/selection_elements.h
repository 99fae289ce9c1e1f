#pragma once

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

// The widgets of the truck selection screen, all set in scene data.
struct Selection_Elements {
  // Stat bars, filled to stat / 100.
  engine::Ref<engine::Image> Speed_Bar;
  engine::Ref<engine::Image> Handling_Bar;
  engine::Ref<engine::Image> Acceleration_Bar;
  engine::Ref<engine::Image> Nitro_Bar;
  // The bars' captions; the screen never writes them.
  engine::Ref<engine::Text> SpeedText;
  engine::Ref<engine::Text> HandlingText;
  engine::Ref<engine::Text> AccelerationText;
  engine::Ref<engine::Text> NitroText;
  engine::Ref<engine::Button> PlayBtn;
  // The next and previous arrows.
  engine::Ref<engine::GameObject> NextBtn;
  engine::Ref<engine::GameObject> backBtn;
  engine::Ref<engine::GameObject> BuyButton;
  engine::Ref<engine::Text> playerPrice;
  engine::Ref<engine::GameObject> TestDriveBtn;
  // Shown and hidden with the group that holds it, never by the screen.
  engine::Ref<engine::GameObject> WatchVideoBtn;
};

}  // namespace game
