#include "platform/traffic/traffic_vehicle.h"

namespace traffic {

using engine::Vector3;

void TrafficVehicle::Awake() {
  auto body = GetComponent<engine::Rigidbody>();
  if (!body) body = gameObject().AddComponent<engine::Rigidbody>();
  body->set_mass(1500.0f);
  body->set_isKinematic(true);
}

void TrafficVehicle::PlaceOn(const engine::Ref<WaypointCircuit>& route, int index) {
  circuit = route;
  Vector3 here, next;
  if (!route || !route->Point(index, here)) return;
  targetWaypoint = route->Next(index);
  transform().set_position(here);
  if (route->Point(targetWaypoint, next) && engine::Distance(here, next) > 1e-3f) {
    Vector3 flat = next - here;
    flat.y = 0.0f;
    transform().set_rotation(engine::LookRotation(flat));
  }
}

void TrafficVehicle::FixedUpdate() {
  const auto& body = body_.Get(gameObject());
  Vector3 target;
  if (!body || !circuit || !circuit->Point(targetWaypoint, target)) return;
  const float dt = time().deltaTime();
  const Vector3 here = transform().position();
  Vector3 to = target - here;
  to.y = 0.0f;
  if (engine::Magnitude(to) <= reachDistance) {
    targetWaypoint = circuit->Next(targetWaypoint);
    return;
  }
  const engine::Quaternion face = engine::LookRotation(to);
  const float angle = engine::Angle(transform().forward(), to);
  const float step = turnSpeed * dt;
  const engine::Quaternion turned =
      angle <= step ? face : glm::slerp(transform().rotation(), face, step / angle);
  const Vector3 move = turned * engine::kForward * (speed / 3.6f * dt);
  body->MoveRotation(turned);
  body->MovePosition(here + move);
}

}  // namespace traffic
