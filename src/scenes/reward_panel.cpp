#include "scenes/reward_panel.h"

#include "scenes/ui_kit.h"

namespace game::scenes {

void BuildRewardPanel(engine::World& world, const engine::Ref<AdHandler>& handler) {
  auto panel = Node(world, "RewardCheckPanel", &handler->transform(), /*active=*/false);
  handler->RewardCheckPanel = panel;
  handler->RewardPanelDescription =
      AddText(world, "RewardPanelDescription", &panel->transform(), "");
  AddButton(world, "YesButton", &panel->transform(), engine::Call(handler, &AdHandler::YesButton),
            "YES");
  AddButton(world, "NoButton", &panel->transform(), engine::Call(handler, &AdHandler::NoButton),
            "NO");
}

}  // namespace game::scenes
