// Members of the ad handler that are not built yet. Each is already called or registered where
// the start-up needs it, and does nothing until its feature arrives: the rewarded-video panel's
// reward, and the revenue reports.

#include "services/ad_handler.h"

namespace game {

void AdHandler::OnRewardedAdReceivedRewardEvent(const std::string&, const ads::Reward&,
                                                const ads::AdInfo&) {}

void AdHandler::OnAdRevenuePaidEvent(const std::string&, const ads::AdInfo&) {}

void AdHandler::OnAppOpenRevenuePaidEventAttribSDK(const std::string&, const ads::AdInfo&) {}

void AdHandler::onInterstitialRevenuePaidEventAttribSDK(const std::string&, const ads::AdInfo&) {}

void AdHandler::OnRewardedAdRevenuePaidEventAttribSDK(const std::string&, const ads::AdInfo&) {}

// Revenue of the banner units.
void AdHandler::onBannerAdRevenuePaidEventAttribSDK(const std::string&, const ads::AdInfo&) {}

void AdHandler::onMediumRectangleRevenuePaidEventAttribSDK(const std::string&, const ads::AdInfo&) {
}

void AdHandler::onSecondBanner1AdRevenuePaidEventBothAnalyticsAttrib(const ads::AdValue&) {}

void AdHandler::onSecondBanner2AdRevenuePaidEventBothAnalyticsAttrib(const ads::AdValue&) {}

void AdHandler::onSecondBigBannerAdRevenuePaidEventBothAnalyticsAttrib(const ads::AdValue&) {}

}  // namespace game
