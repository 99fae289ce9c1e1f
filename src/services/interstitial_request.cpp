/*
 * Forwards an interstitial request to the ad handler, then writes a pref; a missing manager stops
 * both, a missing handler only the first.
 */
#include "services/interstitial_request.h"

#include "engine/prefs.h"
#include "services/ads_manager.h"

namespace game {

void RequestInterstitial() {
  if (!AdsManager::instance) return;
  if (AdsManager::instance->_AdsCalling) AdsManager::instance->_AdsCalling->ShowInterstitial();
  engine::Prefs::Current().SetInt(kLoadInterstitialAdKey, 5);
}

}  // namespace game
