#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/widgets.h"
#include "services/ad_handler.h"
#include "services/ads_calling.h"

// The rewarded-video question panel as the scene sets it up: hidden, under the handler's own
// object, its text and buttons named after the handler's fields and methods.
inline void BuildRewardPanel(engine::World& world, const engine::Ref<game::AdHandler>& handler) {
  engine::Ref<engine::GameObject> panel =
      world.CreateGameObject("RewardCheckPanel", &handler->transform());
  panel->SetActive(false);
  handler->RewardCheckPanel = panel;
  handler->RewardPanelDescription =
      world.CreateGameObject("RewardPanelDescription", &panel->transform())
          ->AddComponent<engine::Text>();
  world.CreateGameObject("YesButton", &panel->transform())
      ->AddComponent<engine::Button>()
      ->onClick.AddListener(engine::Call(handler, &game::AdHandler::YesButton));
  world.CreateGameObject("NoButton", &panel->transform())
      ->AddComponent<engine::Button>()
      ->onClick.AddListener(engine::Call(handler, &game::AdHandler::NoButton));
}

// A screen with one rewarded offer, following the callers' convention.
class RewardedScreen : public engine::Component {
 public:
  // The closing the reward uses: AfterRewardBigBannerContinue when true, else AfterReward.
  bool keepBigBanner = false;
  std::function<void()> onGrant;

  void Offer(const std::string& question) {
    if (auto ads = game::AdsCalling())
      ads->ShowRewardedVideoWithPanel(
          game::AdHandler::RewardUserDelegate(*this, &RewardedScreen::Grant), question);
  }
  void Grant() {
    if (onGrant) onGrant();
    if (auto ads = game::AdsCalling()) {
      if (keepBigBanner)
        ads->AfterRewardBigBannerContinue();
      else
        ads->AfterReward();
    }
  }
};
