// Members of the ad handler that are not built yet. Each is already called or registered where
// the start-up needs it, and does nothing until its feature arrives: the banners and medium
// rectangles of both SDKs, the rewarded-video panel's reward, and the revenue reports.

#include "services/ad_handler.h"

namespace game {

void AdHandler::showingBanner() {}

void AdHandler::hidingBanner() {}

void AdHandler::showingMRECBanner() {}

void AdHandler::hidingMRECBanner() {}

void AdHandler::InitializeBannerAds() {}

void AdHandler::InitializeMRecAds() {}

void AdHandler::OnSecondSdkInitialized() {}

void AdHandler::OnRewardedAdReceivedRewardEvent(const std::string&, const ads::Reward&,
                                                const ads::AdInfo&) {}

void AdHandler::OnAdRevenuePaidEvent(const std::string&, const ads::AdInfo&) {}

void AdHandler::OnAppOpenRevenuePaidEventAttribSDK(const std::string&, const ads::AdInfo&) {}

void AdHandler::onInterstitialRevenuePaidEventAttribSDK(const std::string&, const ads::AdInfo&) {}

void AdHandler::OnRewardedAdRevenuePaidEventAttribSDK(const std::string&, const ads::AdInfo&) {}

}  // namespace game
