#pragma once

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace game {

// How long the "+10" pop-up stays up after a pay-in.
inline constexpr float kCoinPickSeconds = 1.5f;

// Coins paid in on a career level or a city visit, the same way in both: the visit's count and
// the balance rise, the coin sound plays, the pop-up comes up unless it is up already (the
// controller's delayed call "OffCoinPick" takes it down), and the HUD shows the count.
void PayInCoins(engine::Component& controller, int& coins, int amount,
                const engine::Ref<engine::GameObject>& coinPick,
                const engine::Ref<engine::Text>& coinsText);

}  // namespace game
