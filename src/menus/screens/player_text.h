#pragma once

#include <string>

#include "engine/ui/text.h"

namespace game {

// Puts what a player typed on a text exactly as typed: markup in it ("<color=red>") is shown as
// the characters it is, never read as styling, whatever the scene set on the text.
inline void ShowAsTyped(engine::Text& text, std::string typed) {
  text.richText = false;
  text.set_text(std::move(typed));
}

}  // namespace game
