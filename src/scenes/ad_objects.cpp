/*
 * Creates a scene's advertising objects and fills them from the engine settings. Tables pair each
 * setting name with a fallback and the member it fills, so a new unit of an existing kind needs
 * only a table row. The handler comes first because the reward panel and the manager are both
 * given it.
 */
#include <sstream>
#include <string>
#include <vector>

#include "engine/settings.h"
#include "scenes/reward_panel.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "scenes/tables/ad_units.h"
#include "services/ad_handler.h"
#include "services/ad_settings.h"
#include "services/ads_manager.h"

namespace game::scenes {

namespace {

// A setting that holds a list of identifiers, comma-separated.
std::vector<std::string> IdList(const std::string& text) {
  std::vector<std::string> ids;
  std::stringstream in(text);
  // Empty entries are dropped but spaces are kept: "a,,b" gives two identifiers.
  for (std::string id; std::getline(in, id, ',');)
    if (!id.empty()) ids.push_back(id);
  return ids;
}

}  // namespace

void BuildAdObjects(engine::World& world) {
  const engine::Settings& settings = engine::Settings::Of(world);
  // Without this setting the current class stays in place.
  if (settings.Has("mediation_plugin_class"))
    AdSettings::Current().mediationPluginClass = settings.Get("mediation_plugin_class");

  SceneKit kit(world);
  auto handler = kit.Object<AdHandler>("AdHandler");
  auto units = std::make_shared<AdUnitId>();
  for (const auto& unit : tables::kMediationUnits)
    (*units).*unit.field = settings.Get(unit.setting, unit.fallback);
  handler->SceneAd_ID = units;
  for (const auto& list : tables::kBannerViewUnits)
    (*handler).*list.field = IdList(settings.Get(list.setting, list.fallback));
  BuildRewardPanel(world, handler);
  kit.Object<AdsManager>("AdsManager")->_AdsCalling = handler;
}

}  // namespace game::scenes
