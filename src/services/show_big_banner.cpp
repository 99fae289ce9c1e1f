/*
 * Asks the ad handler for a panel's medium rectangle and requests interstitials as the flags
 * direct, on opening through OnEnable and on closing through HideBB.
 */
#include "services/show_big_banner.h"

#include "services/ads_calling.h"
#include "services/interstitial_request.h"

namespace game {

void ShowBigBanner::OnEnable() {
  if (BigB) {
    if (engine::Ref<AdHandler> ads = AdsCalling()) ads->showingMRECBanner();
  }
  if (Inter) RequestInterstitial();
}

void ShowBigBanner::HideBB() {
  if (BigB) {
    if (engine::Ref<AdHandler> ads = AdsCalling()) {
      ads->showingBanner();
      ads->hidingMRECBanner();
    }
  }
  // Independent of BigB: a panel without a rectangle can still ask for an interstitial.
  if (BackInter) RequestInterstitial();
}

}  // namespace game
