#pragma once

#include <string>

#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A text box the player types into. Its text is never read as markup.
class InputField : public Selectable {
 public:
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Tells the value listeners when the text really changes.
  void set_text(std::string text);
  void SetTextWithoutNotify(std::string text) { text_ = std::move(text); }

  // The player replaces the text by typing and then leaves the field: the value listeners hear
  // the new text, then the end-of-edit listeners. False when the field did not respond.
  bool Enter(std::string text);

 private:
  std::string text_;
};

}  // namespace engine
