#pragma once

#include <array>

#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game {

// The images of a settings panel's options: the chosen one takes the selected look, the others
// the unselected one. An image left out of the scene is skipped.
void ShowChosenOption(const std::array<engine::Ref<engine::Image>, 3>& options, int chosen,
                      const engine::Sprite& selected, const engine::Sprite& unselected);

}  // namespace game
