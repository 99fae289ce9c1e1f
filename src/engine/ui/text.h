#pragma once

#include <string>
#include <utility>

#include "engine/ui/graphic.h"

namespace engine {

// A text on a panel or in the world. With rich text on, markup tags such as <b> or
// <color=red> style the text and are not shown; with it off the text is shown exactly as
// written, which is what a player-typed name needs.
class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }

  bool richText = true;

  // The characters a reader sees.
  std::string visibleText() const;

 private:
  std::string text_;
};

// The text without the markup tags it holds; unknown tags are kept, as they are shown.
std::string StripRichTextTags(const std::string& text);

}  // namespace engine
