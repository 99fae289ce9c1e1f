#include "engine/device.h"

#include "engine/world.h"

namespace engine {

Device& Device::Of(World& world) {
  if (Device* d = world.GetSystem<Device>()) return *d;
  return world.AddSystem<Device>(world);
}

Device& Device::Current() {
  return Of(World::Current());
}

void Device::Quit() {
  world_.Quit();
}

}  // namespace engine
