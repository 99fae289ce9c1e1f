#pragma once

#include <string>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// The object of a widget, for the fields that hold scene objects.
template <class T>
engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<T>& component) {
  return engine::Ref<engine::GameObject>(&component->gameObject());
}

// An image showing a named picture (a mark, a lock, a glow), so that a reader of the screen
// sees it; `shown` false starts it hidden.
inline engine::Ref<engine::GameObject> Picture(SceneKit& kit, const std::string& name,
                                               const std::string& sprite, bool shown = true,
                                               float size = 64.0f) {
  auto image = kit.Image(name);
  image->sprite = {sprite, {size, size}};
  if (!shown) image->gameObject().SetActive(false);
  return ObjectOf(image);
}

}  // namespace game::scenes
