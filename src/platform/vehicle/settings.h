#pragma once

namespace vehicle {

// How the on-screen driving controls steer.
enum class ControlScheme { TouchButtons = 0, Tilt = 1, SteeringWheel = 2 };

// The package's global settings; the mobile inputs follow them at once. Back to their defaults
// with every new world.
class Settings {
 public:
  static ControlScheme controlScheme();
  static void set_controlScheme(ControlScheme scheme);
};

}  // namespace vehicle
