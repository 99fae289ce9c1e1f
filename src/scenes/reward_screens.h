#pragma once

#include "engine/ref.h"
#include "menus/rewards/update_coins.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

// The daily-reward carrier: a root that outlives scene loads (its first copy survives, a later
// one destroys itself as it wakes), with the window on its hidden canvas "dailyReward". Returns
// the canvas.
engine::Ref<engine::GameObject> DailyRewardCarrier(SceneKit& kit);

// The video coin ladder's panel, hidden, under the object being filled.
engine::Ref<engine::GameObject> VideoCoinsPanel(SceneKit& kit,
                                                const engine::Ref<UpdateCoins>& coins);

// The coin offer on the object being filled (the coin bar): its button, its burst and its
// confirmation panel, which counts the +500 up.
void CoinOffer(SceneKit& kit);

}  // namespace game::scenes
