// Members of the ad handler that are not built yet. Each is already called or registered where
// the start-up needs it, and does nothing until its feature arrives: the banners and medium
// rectangles of both SDKs.

#include "services/ad_handler.h"

namespace game {

void AdHandler::showingBanner() {}

void AdHandler::hidingBanner() {}

void AdHandler::showingMRECBanner() {}

void AdHandler::hidingMRECBanner() {}

void AdHandler::InitializeBannerAds() {}

void AdHandler::InitializeMRecAds() {}

void AdHandler::OnSecondSdkInitialized() {}

}  // namespace game
