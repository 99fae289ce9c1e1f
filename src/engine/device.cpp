/*
 * Passes the quit request on to the world this device refers to.
 */
#include "engine/device.h"

#include "engine/world.h"

namespace engine {

void Device::Quit() {
  world_.Quit();
}

}  // namespace engine
