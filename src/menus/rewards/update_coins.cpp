/*
 * Writes the stored balance into the listed texts at start and on request; it does not watch the
 * balance for changes.
 */
#include "menus/rewards/update_coins.h"

#include <string>

#include "engine/world.h"
#include "state/save_data.h"

namespace game {

engine::StaticRef<UpdateCoins> UpdateCoins::instance;

void UpdateCoins::Awake() {
  // A second display leaves the first in place and still fills its own texts in Start.
  if (!instance) instance = this;
}

void UpdateCoins::Start() {
  UpdateCoinsTexts();
}

void UpdateCoins::UpdateCoinsTexts() {
  const std::string coins = std::to_string(SaveData::Coins.Get());
  for (const auto& text : coinsTexts)
    if (text) text->set_text(coins);
}

}  // namespace game
