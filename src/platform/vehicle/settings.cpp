/*
 * Keeps the chosen control scheme in a single engine static, which starts out as touch buttons.
 */
#include "platform/vehicle/settings.h"

#include "engine/static.h"
#include "engine/world.h"

namespace vehicle {

namespace {
engine::Static<ControlScheme> g_scheme{ControlScheme::TouchButtons};
}  // namespace

ControlScheme Settings::controlScheme() {
  return g_scheme;
}

void Settings::set_controlScheme(ControlScheme scheme) {
  g_scheme = scheme;
}

}  // namespace vehicle
