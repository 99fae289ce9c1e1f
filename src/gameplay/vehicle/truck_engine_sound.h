#pragma once

#include "platform/engine_sound/engine_sound.h"

namespace game {

// The trucks' engine sound. Its distance optimisation needs a listener; when the scene assigns
// none, it takes the one under the mode controller's vehicle camera (the city's when a scene
// has both controllers).
class TruckEngineSound : public engine_sound::EngineSound {
 protected:
  void OnStarted() override;
};

}  // namespace game
