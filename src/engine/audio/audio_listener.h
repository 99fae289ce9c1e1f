#pragma once

#include "engine/component.h"
#include "engine/system.h"

namespace engine {

class World;

// The ear of the scene, on a camera. Its static volume is the game's master volume, which
// panels turn to 0 to mute play behind them; it belongs to the current world.
class AudioListener : public Component {
 public:
  static float volume();
  // Kept within 0..1.
  static void set_volume(float volume);
};

// Where a world keeps its master volume.
class ListenerVolume : public WorldSystem<ListenerVolume> {
 public:
  float volume = 1.0f;
};

}  // namespace engine
