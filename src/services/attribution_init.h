#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/log.h"
#include "platform/attribution/attribution.h"

namespace game {

// The setting that holds the attribution service's app key, and the key development builds use.
inline constexpr const char* kAttributionAppKeySetting = "attribution_app_key";
inline constexpr const char* kDefaultAttributionAppKey = "0123456789abcdef";

// An app key is 16 lowercase hexadecimal characters.
bool IsAttributionAppKey(std::string_view key);

// Starts the attribution service with the app key from the settings. A malformed key leaves the
// service unstarted. The key itself is never written to the log.
class AttributionInit : public engine::Component {
 public:
  void Start() override;

  // The SDK's answers. They only log, on the main thread, and still do after this component is
  // gone.
  static void onInitCallback(engine::Logger& log, int code);
  static void attributionCallback(engine::Logger& log, int errorCode,
                                  const attribution::ObjectMap& attribution);
};

}  // namespace game
