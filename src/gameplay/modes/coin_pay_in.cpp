/*
 * Adds a payment to both the caller's count and the coin balance, then refreshes the sound, pop-up
 * and HUD.
 */
#include "gameplay/modes/coin_pay_in.h"

#include <string>

#include "state/coins.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

void PayInCoins(engine::Component& controller, int& coins, int amount,
                const engine::Ref<engine::GameObject>& coinPick,
                const engine::Ref<engine::Text>& coinsText) {
  coins += amount;
  Coins::Add(amount);
  if (SoundManager::instance) SoundManager::instance->PlayCoinCollect();
  // A payment made while the pop-up is up does not extend it: it goes 1.5 s after the first.
  if (coinPick && !coinPick->activeSelf()) {
    coinPick->SetActive(true);
    controller.Invoke("OffCoinPick", kCoinPickSeconds);
  }
  SetText(coinsText, std::to_string(coins));
}

}  // namespace game
