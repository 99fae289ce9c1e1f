/*
 * Packs two object lists into a listener that can run repeatedly; hiding comes first, so an object
 * in both lists ends up shown.
 */
#include "scenes/panel_wiring.h"

namespace game::scenes {

std::function<void()> ShowAndHide(std::vector<engine::Ref<engine::GameObject>> show,
                                  std::vector<engine::Ref<engine::GameObject>> hide) {
  return [show = std::move(show), hide = std::move(hide)] {
    for (const auto& object : hide)
      if (object) object->SetActive(false);
    for (const auto& object : show)
      if (object) object->SetActive(true);
  };
}

}  // namespace game::scenes
