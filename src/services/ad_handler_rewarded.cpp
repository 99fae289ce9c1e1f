// Rewarded videos behind the question panel: a screen hands over a question and its reward; the
// handler freezes play, asks, plays the video on Yes and runs the reward when the SDK reports it.
// The handler grants nothing itself: the reward closes the panel.

#include "engine/game_object.h"
#include "engine/world.h"
#include "platform/ads/mediation.h"
#include "platform/analytics/analytics.h"
#include "services/ad_handler.h"

namespace game {

engine::Static<AdHandler::RewardUserDelegate> AdHandler::NotifyReward;

void AdHandler::LogPanelEvent(const char* name) {
  analytics::Analytics::Of(world()).LogEvent(name);
}

void AdHandler::ShowRewardedVideoWithPanel(RewardUserDelegate rewardAfterAd,
                                           const std::string& description) {
  // Freezing play with no panel to answer would leave the player stuck for good.
  if (!RewardCheckPanel || !RewardPanelDescription) {
    world().log().Error("Rewarded video question panel is missing; the offer is skipped");
    return;
  }
  showingMRECBanner();
  RewardPanelDescription->set_text(description);
  time().set_timeScale(0.0f);
  RewardCheckPanel->SetActive(true);
  del = std::move(rewardAfterAd);
  LogPanelEvent("ZR_VideoCheckPanel_Opened");
}

void AdHandler::YesButton() {
  ShowRewardedAd(del);
  LogPanelEvent("ZR_VideoCheckPanel_Yes");
}

// With no video ready the panel simply stays: the player may try again once one has loaded.
void AdHandler::ShowRewardedAd(RewardUserDelegate _delegate) {
  ads::RewardedAds& rewarded = ads::Mediation::Of(world()).rewarded();
  const std::string& unit = mediationID->RewardadUnitId;
  if (!rewarded.IsReady(unit)) return;
  NotifyReward = std::move(_delegate);
  AdShowing = true;
  rewarded.Show(unit);
}

void AdHandler::NoButton() {
  hidingMRECBanner();
  if (RewardCheckPanel) RewardCheckPanel->SetActive(false);
  time().set_timeScale(1.0f);
  LogPanelEvent("ZR_VideoCheckPanel_NO");
}

void AdHandler::AfterReward() {
  if (RewardCheckPanel) RewardCheckPanel->SetActive(false);
  hidingMRECBanner();
  time().set_timeScale(1.0f);
}

void AdHandler::AfterRewardBigBannerContinue() {
  if (RewardCheckPanel) RewardCheckPanel->SetActive(false);
  time().set_timeScale(1.0f);
}

void AdHandler::WatchReward() {
  ShowRewardedAd(RewardUserDelegate(*this, &AdHandler::rewardDone));
}

void AdHandler::rewardDone() {
  world().log().Error("rewardCompleted");
}

// The reward stays armed after it ran. It runs from a copy, so a reward that arms another video
// does not pull itself away mid-call.
void AdHandler::OnRewardedAdReceivedRewardEvent(const std::string&, const ads::Reward&,
                                                const ads::AdInfo&) {
  const RewardUserDelegate reward = NotifyReward;
  if (!reward) return;
  if (!reward())
    world().log().Warning("Reward for " + reward.ownerName() +
                          " arrived after it was gone; nothing granted");
}

}  // namespace game
