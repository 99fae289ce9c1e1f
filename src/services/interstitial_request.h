#pragma once

namespace game {

inline constexpr const char* kLoadInterstitialAdKey = "loadInterstitialAD";

// What every screen's ShowInterstitial does: asks the ad handler for an interstitial when both
// AdsManager::instance and its _AdsCalling are there, and stores "loadInterstitialAD" = 5 when
// the manager is (also without a handler). Nothing waits for the ad, and the caller learns
// nothing of whether one was shown.
void RequestInterstitial();

}  // namespace game
