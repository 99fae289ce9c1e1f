#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"

namespace engine {

ListenerVolume& ListenerVolume::Of(World& world) {
  if (auto* v = world.GetSystem<ListenerVolume>()) return *v;
  return world.AddSystem<ListenerVolume>();
}

float AudioListener::volume() {
  return ListenerVolume::Of(World::Current()).volume;
}

void AudioListener::set_volume(float volume) {
  ListenerVolume::Of(World::Current()).volume =
      std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
