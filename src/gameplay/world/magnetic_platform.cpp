/*
 * Pulls a car by adding a fresh force on each trigger-stay call, worked out from its current
 * distance to the platform's centre.
 */
#include "gameplay/world/magnetic_platform.h"

#include "engine/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

void MagneticPlatform::OnTriggerStay(engine::Collider& other) {
  engine::GameObject& car = other.gameObject();
  auto body = car.GetComponent<engine::Rigidbody>();
  if (!(carLayer & engine::Layers::Bit(car.layer())) || !body) {
    isCarInTrigger = false;
    return;
  }
  const engine::Vector3 centre = transform().position();
  const engine::Vector3 at = car.transform().position();
  const float distance = engine::Distance(centre, at);
  // With the default curve and force, a car 0.25 units away gets a factor of 0.75 and so a pull of
  // 7.5.
  const float factor = forceCurve.Evaluate(distance);
  // Dividing by a distance of zero would give no valid direction, so a car at the centre gets no
  // force.
  const engine::Vector3 direction =
      distance > kSamePlace ? (centre - at) / distance : engine::Vector3(0.0f);
  const engine::Vector3 force = direction * magneticForce * factor;
  body->AddForce(force);
  lastCarPosition = at;
  lastForceApplied = force;
  isCarInTrigger = true;
}

}  // namespace game
