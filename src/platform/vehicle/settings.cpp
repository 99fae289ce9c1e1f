#include "platform/vehicle/settings.h"

#include "engine/world.h"

namespace vehicle {

namespace {
ControlScheme g_scheme = ControlScheme::TouchButtons;
const bool g_registered = [] {
  engine::StaticResets::Register([] { g_scheme = ControlScheme::TouchButtons; });
  return true;
}();
}  // namespace

ControlScheme Settings::controlScheme() {
  (void)g_registered;
  return g_scheme;
}

void Settings::set_controlScheme(ControlScheme scheme) {
  g_scheme = scheme;
}

}  // namespace vehicle
