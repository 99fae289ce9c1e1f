#pragma once

#include "engine/ref.h"
#include "services/ad_handler.h"

namespace game {

// The ad handler as the screens reach it, through the ads manager: missing when the manager or
// its handler is, and every ad call of a screen is then skipped.
engine::Ref<AdHandler> ScreenAds();

}  // namespace game
