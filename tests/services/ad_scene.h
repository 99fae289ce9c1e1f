#pragma once

#include "engine/engine.h"
#include "services/ad_handler.h"
#include "services/ads_manager.h"

// The persistent ad objects as the game's first scene sets them up.
struct AdScene {
  engine::Ref<game::AdHandler> handler;
  engine::Ref<game::AdsManager> manager;

  void Build(engine::World& world) {
    handler = world.CreateGameObject("AdHandler")->AddComponent<game::AdHandler>();
    game::AdUnitId& ids = *handler->SceneAd_ID;
    ids = {"banner", "mrec", "inter", "video", "open"};
    manager = world.CreateGameObject("AdsManager")->AddComponent<game::AdsManager>();
    manager->_AdsCalling = handler;
  }
};
