#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/widgets.h"
#include "scenes/reward_panel.h"
#include "services/ad_handler.h"
#include "services/ads_calling.h"

using game::scenes::BuildRewardPanel;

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
