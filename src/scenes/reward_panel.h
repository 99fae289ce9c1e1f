#pragma once

#include "engine/world.h"
#include "services/ad_handler.h"

namespace game::scenes {

// The rewarded-video question panel: hidden, under the handler's own object (so it outlives
// scene loads with it), its text and buttons named after the handler's fields and methods.
void BuildRewardPanel(engine::World& world, const engine::Ref<AdHandler>& handler);

}  // namespace game::scenes
