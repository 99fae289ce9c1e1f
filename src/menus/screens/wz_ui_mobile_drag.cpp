/*
 * Hands drag events to the showroom camera that Awake looks up, replacing one set in scene data,
 * and swaps the two canvases on the way.
 */
#include "menus/screens/wz_ui_mobile_drag.h"

#include "engine/world.h"
#include "state/shown.h"

namespace game {

void Wz_UIMobileDrag::Awake() {
  showroomCamera = world().FindObjectOfType<Wz_ShowroomCamera>();
}

void Wz_UIMobileDrag::OnDrag(const engine::PointerEventData& event) {
  if (showroomCamera) showroomCamera->OnDrag(event);
  SetShown(canvas_1, true);
  SetShown(canvas, false);
}

void Wz_UIMobileDrag::BackFromGarage() {
  SetShown(canvas_1, false);
  SetShown(canvas, true);
}

}  // namespace game
