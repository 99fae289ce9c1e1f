#include "engine/settings.h"
#include "scenes/reward_panel.h"
#include "scenes/scene_builders.h"
#include "scenes/sound_object.h"
#include "services/ad_handler.h"
#include "services/ad_settings.h"
#include "services/ads_manager.h"

namespace game::scenes {

namespace {

// The mediation SDK's unit of each format; a build may override them in settings.json.
AdUnitId UnitIds(const engine::Settings& settings) {
  AdUnitId ids;
  ids.bannerAdUnitId = settings.Get("ad_unit_banner", "banner-unit-main");
  ids.mrecAdUnitId = settings.Get("ad_unit_mrec", "mrec-unit-main");
  ids.InterstitialadUnitId = settings.Get("ad_unit_interstitial", "interstitial-unit-main");
  ids.RewardadUnitId = settings.Get("ad_unit_rewarded", "rewarded-unit-main");
  ids.AppOpenAdUnitId = settings.Get("ad_unit_app_open", "app-open-unit-main");
  return ids;
}

}  // namespace

void BuildPersistentObjects(engine::World& world) {
  const engine::Settings& settings = engine::Settings::Of(world);
  if (settings.Has("mediation_plugin_class"))
    AdSettings::Current().mediationPluginClass = settings.Get("mediation_plugin_class");

  auto handler = world.CreateGameObject("AdHandler")->AddComponent<AdHandler>();
  handler->SceneAd_ID = std::make_shared<AdUnitId>(UnitIds(settings));
  BuildRewardPanel(world, handler);

  auto manager = world.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
  manager->_AdsCalling = handler;

  SoundObject::Build(world);
}

}  // namespace game::scenes
