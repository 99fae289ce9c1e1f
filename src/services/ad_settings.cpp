/*
 * Holds the shared AdSettings; Current returns a reference, so a caller's edits stay.
 */
#include "services/ad_settings.h"

#include "engine/static.h"

namespace game {

namespace {
engine::Static<AdSettings> g_settings;
}  // namespace

AdSettings& AdSettings::Current() {
  return g_settings;
}

}  // namespace game
