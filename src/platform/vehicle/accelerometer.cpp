#include "platform/vehicle/accelerometer.h"

#include "engine/world.h"

namespace vehicle {

namespace {
std::shared_ptr<Accelerometer> g_source;
const bool g_registered = [] {
  engine::StaticResets::Register([] { g_source.reset(); });
  return true;
}();
}  // namespace

void Accelerometer::Install(std::shared_ptr<Accelerometer> source) {
  (void)g_registered;
  g_source = std::move(source);
}

engine::Vector3 Accelerometer::Read() {
  return g_source ? g_source->acceleration() : engine::Vector3(0.0f, 0.0f, -1.0f);
}

}  // namespace vehicle
