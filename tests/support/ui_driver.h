#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ui/widgets.h"
#include "engine/world.h"

namespace testing_support {

// Uses the screen as a player would: widgets are found among the shown objects by name, or by
// the end of their path when names repeat ("Panel/OkBtn"). A widget that is missing, or a name
// that matches more than one shown object, fails the test.

template <class T>
engine::Ref<T> ShownWidget(const engine::World& world, std::string_view nameOrPath) {
  const auto found = engine::FindAllShown(world, nameOrPath);
  if (found.size() != 1) {
    ADD_FAILURE() << found.size() << " shown objects match \"" << nameOrPath << "\"";
    return {};
  }
  auto widget = found.front()->GetComponent<T>();
  if (!widget) ADD_FAILURE() << "\"" << nameOrPath << "\" has no such widget";
  return widget;
}

// Taps a button; false when it did not respond (not interactable or disabled).
inline bool Tap(const engine::World& world, std::string_view button) {
  auto b = ShownWidget<engine::Button>(world, button);
  return b && b->Click();
}

// Replaces a field's text as typed and leaves the field.
inline bool TypeInto(const engine::World& world, std::string_view field, const std::string& text) {
  auto f = ShownWidget<engine::InputField>(world, field);
  return f && f->Enter(text);
}

inline bool SlideTo(const engine::World& world, std::string_view slider, float value) {
  auto s = ShownWidget<engine::Slider>(world, slider);
  return s && s->Drag(value);
}

// What a reader sees in a shown text.
inline std::string TextOf(const engine::World& world, std::string_view text) {
  auto t = ShownWidget<engine::Text>(world, text);
  return t ? t->visibleText() : std::string();
}

}  // namespace testing_support
