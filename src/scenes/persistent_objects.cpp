/*
 * Builds the objects for ads and sound, reading the ad identifiers from the settings with built-in
 * defaults. BuildPersistentObjects creates the ad handler, fills in its unit ids and identifier
 * lists, hangs the reward question under it and then gives the same handler to the ads manager.
 * The sound object is built last and takes nothing from the others.
 */
#include <sstream>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "scenes/reward_panel.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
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

// The second SDK's identifier lists, tried in order; a setting holds one as a comma-separated
// list.
std::vector<std::string> IdList(const engine::Settings& settings, const char* key,
                                const char* defaults) {
  std::vector<std::string> ids;
  std::stringstream in(settings.Get(key, defaults));
  // Empty pieces are dropped, so "a,,b" gives two entries in their written order; spaces stay part
  // of an entry.
  for (std::string id; std::getline(in, id, ',');)
    if (!id.empty()) ids.push_back(id);
  return ids;
}

}  // namespace

void BuildPersistentObjects(engine::World& world) {
  const engine::Settings& settings = engine::Settings::Of(world);
  // Without this key, the plugin class that AdSettings already holds stays as it is.
  if (settings.Has("mediation_plugin_class"))
    AdSettings::Current().mediationPluginClass = settings.Get("mediation_plugin_class");

  SceneKit kit(world);
  auto handler = kit.Object<AdHandler>("AdHandler");
  handler->SceneAd_ID = std::make_shared<AdUnitId>(UnitIds(settings));
  handler->SmallBanner_1 = IdList(settings, "banner_view_left", "left-view-1,left-view-2");
  handler->SmallBanner_2 = IdList(settings, "banner_view_right", "right-view-1,right-view-2");
  handler->MediumBanner = IdList(settings, "mrec_view", "mrec-view-1,mrec-view-2");
  // The panel is placed under the handler and written into its fields, so the handler has to exist
  // by now.
  BuildRewardPanel(world, handler);
  kit.Object<AdsManager>("AdsManager")->_AdsCalling = handler;
  SoundObject::Build(world);
}

}  // namespace game::scenes
