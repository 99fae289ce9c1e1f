/*
 * Gives the object's sprite renderer its sorting order once at start; without a renderer nothing
 * happens.
 */
#include "menus/wheel/set_sort_order.h"

#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace game::Brisvane {

void SetSortOrder::Start() {
  if (auto renderer = GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = layerID;
}

}  // namespace game::Brisvane
