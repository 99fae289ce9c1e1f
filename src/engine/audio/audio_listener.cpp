/*
 * Reads and writes the master volume in the current world's ListenerVolume; NaN becomes 0, since
 * clamp would let it through.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace engine {

float AudioListener::volume() {
  return ListenerVolume::Current().volume;
}

void AudioListener::set_volume(float volume) {
  ListenerVolume::Current().volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
