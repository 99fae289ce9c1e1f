#include "menus/wheel/wheel_part.h"

#include <string>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "menus/wheel/fortune_wheel.h"
#include "menus/wheel/fortune_wheel_config.h"

namespace game::Brisvane {

void WheelPart::Start() {
  myIndex = transform().GetSiblingIndex();
  auto config = FortuneWheelConfig::Instance();
  if (!config || !valueText) return;
  // Slices beyond the configured prizes keep whatever label the scene gave them.
  if (myIndex < static_cast<int>(config->prizes.size()))
    valueText->set_text(std::to_string(config->prizes[static_cast<size_t>(myIndex)]));
}

void WheelPart::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
  if (auto wheel = FortuneWheel::Instance()) wheel->set_SelectedReward(myIndex);
}

}  // namespace game::Brisvane
