#pragma once

#include <functional>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"

namespace game::scenes {

// A listener that shows some objects and hides others, the way a scene wires the buttons that
// open and close its panels. Objects that are gone by then are skipped.
std::function<void()> ShowAndHide(std::vector<engine::Ref<engine::GameObject>> show,
                                  std::vector<engine::Ref<engine::GameObject>> hide = {});

}  // namespace game::scenes
