/*
 * Turns marked-up text into the characters shown, scanning left to right and dropping each
 * bracketed tag whose lower-cased name is known.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace engine {

namespace {

// Names must be lower case here, as they are lowered before the lookup.
constexpr std::array<std::string_view, 16> kTags = {
    "b",   "i",    "u",     "s",    "color", "size", "material", "sub",
    "sup", "mark", "alpha", "font", "align", "link", "sprite",   "br",
};

// The tag's name: what follows '<' and an optional '/', up to '=', ' ' or the end.
std::string_view TagName(std::string_view inside) {
  if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
  // Both "/color" and "color=red" give "color"; with no separator the whole rest is the name.
  const size_t end = inside.find_first_of("= ");
  return inside.substr(0, end);
}

std::string Lower(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

std::string StripRichTextTags(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    // A '<' that no '>' follows is ordinary text.
    const size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string::npos;
    if (close != std::string::npos) {
      const std::string_view inside(text.data() + i + 1, close - i - 1);
      const std::string name = Lower(TagName(inside));
      if (std::find(kTags.begin(), kTags.end(), name) != kTags.end()) {
        if (name == "br") out.push_back('\n');
        i = close + 1;
        continue;
      }
    }
    // Only one character is copied, so a known tag inside an unknown one is still found: "<x<b>"
    // becomes "<x".
    out.push_back(text[i++]);
  }
  return out;
}

std::string Text::visibleText() const {
  return richText ? StripRichTextTags(text_) : text_;
}

}  // namespace engine
