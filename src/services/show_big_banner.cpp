#include "services/show_big_banner.h"

#include "services/ads_manager.h"
#include "services/interstitial_request.h"

namespace game {

namespace {

// Missing when there is no manager, or it was given no handler.
engine::Ref<AdHandler> Ads() {
  if (!AdsManager::instance) return nullptr;
  return AdsManager::instance->_AdsCalling;
}

}  // namespace

void ShowBigBanner::OnEnable() {
  if (BigB) {
    if (engine::Ref<AdHandler> ads = Ads()) ads->showingMRECBanner();
  }
  if (Inter) RequestInterstitial();
}

void ShowBigBanner::HideBB() {
  if (BigB) {
    if (engine::Ref<AdHandler> ads = Ads()) {
      ads->showingBanner();
      ads->hidingMRECBanner();
    }
  }
  if (BackInter) RequestInterstitial();
}

}  // namespace game
