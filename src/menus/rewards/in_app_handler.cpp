/*
 * Offers a rewarded video and pays from RewardCoins, which is handed over as the reward callback;
 * without an ad handler the offer does nothing.
 */
#include "menus/rewards/in_app_handler.h"

#include "menus/rewards/update_coins.h"
#include "services/ads_calling.h"
#include "state/coins.h"
#include "state/shown.h"

namespace game {

void InAppHandler::CoinsPack1() {
  if (auto ads = AdsCalling())
    ads->ShowRewardedVideoWithPanel(
        AdHandler::RewardUserDelegate(*this, &InAppHandler::RewardCoins),
        "WOULD YOU LIKE TO GET COINS?");
}

void InAppHandler::RewardCoins() {
  Coins::Add(500);
  // Comes after the payment, since the texts show the balance stored at the time of the call.
  if (UpdateCoins::instance) UpdateCoins::instance->UpdateCoinsTexts();
  if (Particle) Particle->Play();
  SetShown(RewardPanel, true);
  if (auto ads = AdsCalling()) ads->AfterRewardBigBannerContinue();
}

}  // namespace game
