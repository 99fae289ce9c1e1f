#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/text.h"

namespace game {

// Shows or hides an object of scene data; one the scene left out is skipped rather than ending
// the step that reaches for it.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->set_text(value);
}

}  // namespace game
