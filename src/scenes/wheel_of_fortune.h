#pragma once

#include "engine/ref.h"
#include "menus/rewards/update_coins.h"
#include "menus/screens/main_menu_manager.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// The wheel of fortune over the main menu: its panel `Spin1` (the controls, the countdown and
// the reward panel) and `Spin2` (the turning disc under a fixed pointer, its rim lights and
// pins), both hidden until the menu opens them. Closing the panel brings the menu back.
void WheelOfFortune(SceneKit& kit, const engine::Ref<MainMenuManager>& menu,
                    const engine::Ref<UpdateCoins>& coins);

}  // namespace game::scenes
