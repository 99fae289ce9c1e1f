/*
 * Gives each image present one of two sprites by comparing its index with the chosen one; an index
 * outside 0 to 2 leaves them all unselected.
 */
#include "menus/screens/option_images.h"

namespace game {

void ShowChosenOption(const std::array<engine::Ref<engine::Image>, 3>& options, int chosen,
                      const engine::Sprite& selected, const engine::Sprite& unselected) {
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    const auto& image = options[static_cast<size_t>(i)];
    if (image) image->sprite = i == chosen ? selected : unselected;
  }
}

}  // namespace game
