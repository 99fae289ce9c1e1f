#pragma once

#include "engine/component_cache.h"
#include "engine/engine.h"
#include "engine/physics/rigidbody.h"
#include "platform/traffic/waypoint_circuit.h"

namespace traffic {

// A traffic car: a kinematic body that drives round its circuit at a steady speed, turning toward
// the next point. Being kinematic it pushes what it meets and a truck that hits it bounces off.
class TrafficVehicle : public engine::Component {
 public:
  engine::Ref<WaypointCircuit> circuit;
  int targetWaypoint = 0;
  float speed = 40.0f;         // km/h
  float turnSpeed = 90.0f;     // degrees per second
  float reachDistance = 3.0f;  // how near a point counts as reached

  // Puts it on point `index` of `route`, heading for the next one.
  void PlaceOn(const engine::Ref<WaypointCircuit>& route, int index);

  void Awake() override;
  void FixedUpdate() override;

 private:
  engine::ComponentCache<engine::Rigidbody> body_;
};

}  // namespace traffic
