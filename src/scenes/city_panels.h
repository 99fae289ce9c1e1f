#pragma once

#include "gameplay/dog/dog_selection.h"
#include "gameplay/modes/city_controller.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// The screens of the city and the open world: the loading cover, the on-foot and driving
// controls, the HUD groups and every panel the city controller holds, with the dog choice.
// The open world has no exit from the truck and no restart, and its objective's close also
// gets the driver into his truck.
void CityPanels(SceneKit& kit, const engine::Ref<CityController>& city,
                const engine::Ref<DogSelection>& dogs, bool openWorld);

}  // namespace game::scenes
