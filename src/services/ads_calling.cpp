/*
 * Looks the handler up afresh on each call, testing the manager before reaching through it.
 */
#include "services/ads_calling.h"

#include "services/ads_manager.h"

namespace game {

engine::Ref<AdHandler> AdsCalling() {
  if (!AdsManager::instance) return {};
  return AdsManager::instance->_AdsCalling;
}

}  // namespace game
