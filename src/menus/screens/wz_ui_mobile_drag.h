#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "menus/screens/wz_showroom_camera.h"

namespace game {

// The panel the player drags on to turn the showroom camera. Any drag also swaps the screen for
// the garage view (a second canvas without the selection widgets) until BackFromGarage swaps back.
class Wz_UIMobileDrag : public engine::Component {
 public:
  engine::Ref<Wz_ShowroomCamera> showroomCamera;
  engine::Ref<engine::GameObject> canvas;    // the screen shown before any drag
  engine::Ref<engine::GameObject> canvas_1;  // the garage view

  void Awake() override;
  void OnDrag(const engine::PointerEventData& event) override;

  void BackFromGarage();
};

}  // namespace game
