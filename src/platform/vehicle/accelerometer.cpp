/*
 * Keeps the installed reading source and asks it afresh at each Read, answering 1 g along -z when
 * there is none.
 */
#include "platform/vehicle/accelerometer.h"

#include "engine/static.h"
#include "engine/world.h"

namespace vehicle {

namespace {
engine::Static<std::shared_ptr<Accelerometer>> g_source;
}  // namespace

void Accelerometer::Install(std::shared_ptr<Accelerometer> source) {
  g_source = std::move(source);
}

engine::Vector3 Accelerometer::Read() {
  return g_source ? g_source->acceleration() : engine::Vector3(0.0f, 0.0f, -1.0f);
}

}  // namespace vehicle
