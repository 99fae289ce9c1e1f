#include "services/ad_settings.h"

#include "engine/world.h"

namespace game {

namespace {
const bool kResetRegistered = [] {
  engine::StaticResets::Register([] { AdSettings::Current() = AdSettings{}; });
  return true;
}();
}  // namespace

AdSettings& AdSettings::Current() {
  static AdSettings settings;
  return settings;
}

}  // namespace game
