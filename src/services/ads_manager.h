#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/static.h"
#include "services/ad_handler.h"

namespace game {

// The persistent way in to the ad handler for every screen: `AdsManager::instance->_AdsCalling`.
class AdsManager : public engine::Component {
 public:
  // The newest manager; its scene loads once per run, so there is no test for an older one.
  static engine::StaticRef<AdsManager> instance;
  // Set by the scene.
  engine::Ref<AdHandler> _AdsCalling;

  void Awake() override;
};

}  // namespace game
