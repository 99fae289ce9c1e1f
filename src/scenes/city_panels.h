#pragma once

#include "engine/anim/tween_animation.h"
#include "gameplay/dog/dog_selection.h"
#include "gameplay/modes/city_controller.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// The pulse of a warning icon on the HUD (the repair icon, the fuel icon), on the object being
// built: it scales up and back on real time, from when its owner starts it.
engine::Ref<engine::TweenAnimation> IconPulse(SceneKit& kit);

// The screens of the city and the open world: the loading cover, the on-foot and driving
// controls, the HUD groups and every panel the city controller holds, with the dog choice.
// The open world has no exit from the truck and no restart, and its objective's close also
// gets the driver into his truck.
void CityPanels(SceneKit& kit, const engine::Ref<CityController>& city,
                const engine::Ref<DogSelection>& dogs, bool openWorld);

}  // namespace game::scenes
