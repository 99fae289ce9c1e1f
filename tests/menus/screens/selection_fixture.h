#pragma once

#include <functional>
#include <string>

#include "platform/ads/behaviour.h"
#include "platform/ads/mediation.h"
#include "platform/analytics/analytics.h"
#include "services/ad_handler.h"
#include "state/save_data.h"
#include "support/game_fixture.h"

namespace testing_support {

// The game as far as the main menu (with its persistent ad handler, ads manager and sound), then
// a screen built by the test in place of a scene of the game.
class SelectionTest : public GameTest {
 protected:
  void SetUp() override {
    game::SaveData::Privacy = 1;
    StartGame();
    ASSERT_TRUE(RunUntilScene("MainMenu", 10.0));
  }
  // Loads a scene of the test's own and runs its starts.
  void Open(const std::function<void(engine::World&)>& build) {
    Load("Screen" + std::to_string(++screens_), build);
    Frames(1);
  }

  // Either SDK's medium rectangle or small banners on screen.
  bool MrecShown() {
    const auto& view = Handler().MediumBannerView;
    return ads::Mediation::Of(world).mrec().IsVisible(Handler().mediationID->mrecAdUnitId) ||
           (view && view->visible());
  }
  bool BannerShown() {
    const auto& left = Handler().SmallBanner_L1;
    const auto& right = Handler().SmallBanner_R2;
    return ads::Mediation::Of(world).banner().IsVisible(Handler().mediationID->bannerAdUnitId) ||
           (left && left->visible()) || (right && right->visible());
  }
  game::AdHandler& Handler() { return *game::AdHandler::Instance; }
  bool RewardPanelShown() { return Handler().RewardCheckPanel->activeInHierarchy(); }
  // Plays the rewarded video behind the open question panel to its reward.
  void WatchRewardedVideo() {
    ASSERT_TRUE(RewardPanelShown());
    ASSERT_TRUE(Handler().RewardCheckPanel->transform().Find("YesButton"));
    Seconds(ads::Behaviour::kLoadSeconds + 0.1);  // a video is ready, whatever came before
    Handler().YesButton();
    Seconds(ads::Behaviour::kShowSeconds + 0.1);
  }
  bool EventLogged(const std::string& event) {
    return analytics::Analytics::Of(world).Logged(event);
  }

 private:
  int screens_ = 0;
};

}  // namespace testing_support
