/*
 * Builds the yes-or-no question and stores the panel and its text in the ad handler's fields; both
 * buttons call back into that same handler.
 */
#include "scenes/reward_panel.h"

#include "scenes/scene_kit.h"

namespace game::scenes {

void BuildRewardPanel(engine::World& world, const engine::Ref<AdHandler>& handler) {
  SceneKit kit(world);
  kit.Under(handler, [&] {
    handler->RewardCheckPanel = kit.Node("RewardCheckPanel", kHidden, [&] {
      handler->RewardPanelDescription = kit.Text("RewardPanelDescription", "");
      kit.Button(HANDLER(handler, YesButton), "YES");
      kit.Button(HANDLER(handler, NoButton), "NO");
    });
  });
}

}  // namespace game::scenes
