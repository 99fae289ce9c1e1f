#pragma once

#include "scenes/city_play.h"

namespace game::scenes {

// The companion dogs of the city: each world dog of the dog choice follows the driver and
// fetches the ball he throws, the driver gets his animator (with the throw) and the on-foot HUD
// its ball-throw button, which the dog choice binds.
void CityDogs(SceneKit& kit, const CityPlay& play);

}  // namespace game::scenes
