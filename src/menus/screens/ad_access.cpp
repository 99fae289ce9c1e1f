/*
 * Returns an empty reference without a manager, so callers test one value.
 */
#include "menus/screens/ad_access.h"

#include "services/ads_manager.h"

namespace game {

engine::Ref<AdHandler> ScreenAds() {
  if (!AdsManager::instance) return {};
  return AdsManager::instance->_AdsCalling;
}

}  // namespace game
