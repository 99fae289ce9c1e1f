#include "platform/vehicle/aerodynamics.h"

#include <algorithm>
#include <cmath>

#include "platform/vehicle/car_controller.h"

namespace vehicle {

using engine::Vector3;

namespace {
// Below this speed (km/h) a car on its side counts as stuck.
constexpr float kStuckSpeed = 5.0f;
}  // namespace

engine::Ref<CarController> AeroDynamics::carController() const {
  return car_.Get(gameObject());
}

namespace {
constexpr float kCenterOfMassTolerance = 1e-4f;  // metres
}  // namespace

engine::Ref<engine::Rigidbody> AeroDynamics::rigid() const {
  return body_.Get(gameObject());
}

void AeroDynamics::ApplyAirResistance() {
  if (auto rb = rigid()) rb->AddRelativeForce(air_force_);
}

void AeroDynamics::FixedUpdate() {
  auto car = carController();
  auto rb = rigid();
  if (!car || !rb) return;
  if (dynamicCOM && com) {
    // The marker's position read back through world space wobbles by rounding noise; only a
    // real move rebuilds the body (and with it the vehicle's wheel state).
    const Vector3 local = transform().InverseTransformPoint(com->transform().position());
    if (engine::Distance(local, rb->centerOfMass()) > kCenterOfMassTolerance)
      rb->set_centerOfMass(local);
  }
  const float speed = std::abs(car->speed);
  rb->AddRelativeForce(Vector3(0.0f, -1.0f, 0.0f) * (downForce * speed));
  const float a = airResistance * std::min(speed / 180.0f, 1.0f) * 50.0f;
  air_force_ = Vector3(0.0f, 0.0f, -1.0f) * (a * static_cast<float>(car->direction));
  rb->AddRelativeForce(air_force_);
  if (car->isGrounded) {
    const float w = wheelResistance * std::clamp(car->absoluteSpeed, 0.0f, 1.0f) *
                    (1.0f - car->throttleInput) * 15.0f;
    const float forward = glm::dot(rb->velocity(), transform().forward());
    rb->AddRelativeForce(Vector3(0.0f, 0.0f, forward >= 0.0f ? -w : w));
  }
  OnAerodynamicsStep();
  if (autoReset) UpsideDownReset(*car, *rb);
}

void AeroDynamics::UpsideDownReset(CarController& car, engine::Rigidbody& rb) {
  const float roll = transform().eulerAngles().z;
  if (car.absoluteSpeed < kStuckSpeed && !rb.isKinematic() && roll > 60.0f && roll < 300.0f) {
    autoResetTimer += time().deltaTime();
    if (autoResetTimer > autoResetTime) {
      // Upright on the same heading, lifted clear so the wheels are not inside the ground.
      const float heading = transform().eulerAngles().y;
      transform().set_position(transform().position() + Vector3(0.0f, 1.0f, 0.0f));
      transform().set_rotation(engine::Euler(0.0f, heading, 0.0f));
      rb.set_velocity(Vector3(0.0f));
      rb.set_angularVelocity(Vector3(0.0f));
      autoResetTimer = 0.0f;
    }
  } else {
    autoResetTimer = 0.0f;
  }
}

}  // namespace vehicle
