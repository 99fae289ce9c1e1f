/*
 * Steers a kinematic body along its circuit by computing a pose for each physics step. PlaceOn
 * sets the starting pose and the first target; FixedUpdate then turns and advances toward that
 * target and picks the next one on arrival.
 */
#include "platform/traffic/traffic_vehicle.h"

#include <cmath>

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
  // The step that reaches a point only changes the target; the car moves again in the next step.
  // Height is ignored, so a point above or below still counts.
  if (engine::Magnitude(to) <= reachDistance) {
    targetWaypoint = circuit->Next(targetWaypoint);
    return;
  }
  // Traffic drives on the flat, so its heading is all of its rotation: turning toward the point
  // is a turn about the vertical, at most `turnSpeed` a second.
  const Vector3 facing = transform().forward();
  const float heading = glm::degrees(std::atan2(facing.x, facing.z));
  const float wanted = glm::degrees(std::atan2(to.x, to.z));
  // Gives the shorter way round: from heading 170 to wanted -170 the result is 20, not -340. With
  // turnSpeed 90 and a step of 0.02 s, the car turns 1.8 degrees, to 171.8.
  const float off = engine::WrapAngle(wanted - heading + 180.0f) - 180.0f;  // -180..180
  const float step = turnSpeed * dt;
  const float now = std::abs(off) <= step ? wanted : heading + std::copysign(step, off);
  const engine::Quaternion turned = engine::AngleAxis(now, engine::kUp);
  const float radians = glm::radians(now);
  const Vector3 move = Vector3(std::sin(radians), 0.0f, std::cos(radians)) * (speed / 3.6f * dt);
  body->MoveRotation(turned);
  body->MovePosition(here + move);
}

}  // namespace traffic
