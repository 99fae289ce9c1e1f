#include "services/attribution_init.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/bind.h"
#include "engine/settings.h"
#include "engine/world.h"

namespace game {

bool IsAttributionAppKey(std::string_view key) {
  return key.size() == 16 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

void AttributionInit::Start() {
  engine::World& w = world();
  const std::string appKey =
      engine::Settings::Of(w).Get(kAttributionAppKeySetting, kDefaultAttributionAppKey);
  if (!IsAttributionAppKey(appKey)) {
    // A rejected setting: said whatever the game's log switch says.
    w.failures().Error(std::string("The setting \"") + kAttributionAppKeySetting +
                       "\" is not 16 lowercase hexadecimal characters; attribution is not started");
    return;
  }

  // The answers run only while the world drains its own main-thread queue, so its log is alive
  // then; they stay heard after this component is gone.
  engine::Logger& log = w.log();
  attribution::Config config;
  config.logEnabled = true;  // everything else stays off or empty
  config.onAttribution =
      engine::BindOnMainThread(w, [&log](int errorCode, const attribution::ObjectMap& attribution) {
        attributionCallback(log, errorCode, attribution);
      });
  config.onInit = engine::BindOnMainThread(w, [&log](int code) { onInitCallback(log, code); });

  attribution::RemoteConfigSettings remote;
  remote.enabled = true;
  remote.mergeType = 0;  // the SDK's default

  attribution::Attribution& sdk = attribution::Attribution::Of(w);
  sdk.PreInit(appKey);
  sdk.Init(appKey, config, remote);
}

void AttributionInit::onInitCallback(engine::Logger& log, int code) {
  if (code == 0)
    log.Info("initialization Success: " + std::to_string(code));
  else
    log.Error("initialization failed: " + std::to_string(code));
}

void AttributionInit::attributionCallback(engine::Logger& log, int errorCode,
                                          const attribution::ObjectMap& attribution) {
  if (errorCode != 0)
    log.Info("errorCode = " + std::to_string(errorCode));
  else
    log.Info("attSuccessCallback =" + attribution::ToText(attribution));
}

}  // namespace game
