#pragma once

#include <string>

#include "platform/ads/mediation.h"

namespace game {

// Ad settings a build may change without touching code; the defaults are the shipped values.
// Every new world starts from the defaults, so set them after creating it.
struct AdSettings {
  // The fully qualified name of the mediation SDK's native plug-in class, whose static
  // "showConsentDialog" brings up the SDK's consent prompt.
  std::string mediationPluginClass = ads::Mediation::kPluginClassName;

  static AdSettings& Current();
};

}  // namespace game
