#pragma once

#include <vector>

#include "engine/engine.h"

namespace traffic {

// A closed loop of points that traffic drives round, in list order; after the last comes the
// first. Missing points are skipped.
class WaypointCircuit : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> waypoints;

  int count() const { return static_cast<int>(waypoints.size()); }
  // The position of point `index`, wrapped round the loop; false when it is missing.
  bool Point(int index, engine::Vector3& position) const;
  int Next(int index) const { return count() > 0 ? (index + 1) % count() : 0; }
};

}  // namespace traffic
