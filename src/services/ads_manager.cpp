/*
 * Publishes the manager through a static reference and keeps its object across scene loads.
 */
#include "services/ads_manager.h"

#include "engine/world.h"

namespace game {

engine::StaticRef<AdsManager> AdsManager::instance;

void AdsManager::Awake() {
  instance = this;
  world().DontDestroyOnLoad(engine::Ref<engine::GameObject>(&gameObject()));
}

}  // namespace game
