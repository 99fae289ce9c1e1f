#pragma once

#include "engine/ref.h"
#include "services/ad_handler.h"

namespace game {

// The ad handler as every screen reaches it: the `_AdsCalling` of `AdsManager::instance`, missing
// when either is. A screen skips its ad call when this is missing.
engine::Ref<AdHandler> AdsCalling();

}  // namespace game
