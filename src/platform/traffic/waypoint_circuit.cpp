/*
 * Looks points up by an index wrapped both ways, so -1 in a loop of 4 gives point 3.
 */
#include "platform/traffic/waypoint_circuit.h"

namespace traffic {

bool WaypointCircuit::Point(int index, engine::Vector3& position) const {
  if (waypoints.empty()) return false;
  const int n = count();
  const auto& p = waypoints[static_cast<size_t>(((index % n) + n) % n)];
  if (!p) return false;
  position = p->transform().position();
  return true;
}

}  // namespace traffic
