/*
 * Stores a field's text and reports edits.
 */
#include "engine/ui/input_field.h"

#include <utility>

namespace engine {

void InputField::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged.Invoke(*this, "onValueChanged", text_);
}

bool InputField::Enter(std::string text) {
  if (!IsInteractable()) return false;
  // Entering the text already held skips onValueChanged, but onEndEdit still runs.
  set_text(std::move(text));
  onEndEdit.Invoke(*this, "onEndEdit", text_);
  return true;
}

}  // namespace engine
