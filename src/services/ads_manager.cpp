#include "services/ads_manager.h"

#include "engine/world.h"

namespace game {

engine::Ref<AdsManager> AdsManager::instance;

namespace {
const bool kResetRegistered = [] {
  engine::StaticResets::Register([] { AdsManager::instance = nullptr; });
  return true;
}();
}  // namespace

void AdsManager::Awake() {
  instance = this;
  world().DontDestroyOnLoad(engine::Ref<engine::GameObject>(&gameObject()));
}

}  // namespace game
