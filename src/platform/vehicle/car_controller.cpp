/*
 * Drives a car through Bullet's raycast vehicle, one physics step at a time. FixedUpdate has
 * Prepare build or refresh the Bullet vehicle, takes the driver's inputs, measures speed, lets
 * Drive set the forces of each wheel, steps the vehicle and has ReadBack copy the results to the
 * wheel colliders. The order matters: Drive depends on the wheel settings and speed of this step,
 * and ReadBack on its ray hits. Wheel indices are shared by the Bullet vehicle, the `wheels` list
 * and the raycaster's hits, so all three must keep the same order.
 */
#include "platform/vehicle/car_controller.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "platform/vehicle/car_inputs.h"
#include "platform/vehicle/car_nos.h"
#include "platform/vehicle/scene_manager.h"
#include "platform/vehicle/wheel_raycaster.h"

namespace vehicle {

using engine::Vector3;
namespace bt = engine::bt;

namespace {
constexpr float kKmhPerMetrePerSecond = 3.6f;
// A gear change happens only near standstill, km/h.
constexpr float kStandstill = 1.0f;
// How much weight a suspension may carry, in multiples of the whole car's.
constexpr float kSuspensionLimit = 8.0f;
}  // namespace

// The Bullet side of a car, rebuilt whenever its body is.
struct RaycastVehicle {
  RaycastVehicle(engine::PhysicsWorld& physics, engine::Rigidbody& rb, btRigidBody& body)
      : raycaster(physics, rb), vehicle(btRaycastVehicle::btVehicleTuning(), &body, &raycaster) {
    // Axis numbers for right, up and forward: x, y and z.
    vehicle.setCoordinateSystem(0, 1, 2);
  }
  // Declared before `vehicle`, which is constructed with its address and must be destroyed first.
  WheelRaycaster raycaster;
  btRaycastVehicle vehicle;
  // The body generation and, below, the wheels and centre of mass this was built for; Prepare
  // rebuilds when one of them no longer matches.
  uint64_t generation = 0;
  std::vector<engine::Ref<WheelCollider>> wheels;  // by wheel index
  Vector3 com{0.0f};
};

CarController::CarController() = default;
CarController::~CarController() = default;

void CarController::KillEngine() {
  engineRunning = false;
}

void CarController::StartEngine() {
  engineRunning = true;
}

engine::Ref<engine::Rigidbody> CarController::Rigid() const {
  return rigid_.Get(gameObject());
}

// Leaves out unset wheels, so an index here is not a fixed corner of the car. BuiltWithWheels must
// walk the corners in the same order.
std::vector<engine::Ref<WheelCollider>> CarController::Wheels() const {
  std::vector<engine::Ref<WheelCollider>> out;
  for (const auto& w : {FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
                        RearRightWheelCollider})
    if (w) out.push_back(w);
  return out;
}

// Only a car with an active CarInputs registers as the player's; one without it can still be
// driven through its input fields.
void CarController::OnEnable() {
  if (auto inputs = GetComponent<CarInputs>())
    if (inputs->isActiveAndEnabled())
      SceneManager::RegisterPlayerVehicle(engine::Ref<CarController>(this));
}

void CarController::OnDisable() {
  SceneManager::DeregisterPlayerVehicle(*this);
  // Dropping the vehicle makes the next Prepare build a new one, and the contact flags are cleared
  // because no step will refresh them while the car is disabled.
  vehicle_.reset();
  for (auto& w : Wheels()) w->grounded_ = false;
  isGrounded = false;
}

// Makes vehicle_ match the body and wheels, and returns false when the body has no Bullet
// counterpart yet. On true, vehicle_ is set and its wheel settings are current.
bool CarController::Prepare(engine::Rigidbody& rb) {
  btRigidBody* body = rb.bulletBody();
  if (!body) {
    vehicle_.reset();
    return false;
  }
  if (!vehicle_ || vehicle_->generation != rb.bodyGeneration() ||
      vehicle_->com != rb.centerOfMass() || !BuiltWithWheels()) {
    auto& physics = engine::PhysicsWorld::Of(world());
    vehicle_ = std::make_unique<RaycastVehicle>(physics, rb, *body);
    vehicle_->generation = rb.bodyGeneration();
    vehicle_->com = rb.centerOfMass();
    vehicle_->wheels = Wheels();
    btRaycastVehicle::btVehicleTuning tuning;
    for (const auto& w : vehicle_->wheels) {
      const bool front = w == FrontLeftWheelCollider || w == FrontRightWheelCollider;
      // The mounting point is a placeholder that the loop below overwrites in this same call.
      // Suspension points down along -y and the axle along -x.
      vehicle_->vehicle.addWheel(btVector3(0, 0, 0), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                 w->suspensionRestLength, w->scaledRadius(), tuning, front);
    }
  }
  // The wheels keep no copy of their settings: scene data and the game may change them (a
  // scaled wheel) at any time.
  vehicle_->raycaster.layerMask = wheelLayerMask;
  const engine::Transform& t = transform();
  const engine::Quaternion inv = glm::inverse(t.rotation());
  for (int i = 0; i < vehicle_->vehicle.getNumWheels(); ++i) {
    const WheelCollider& w = *vehicle_->wheels[static_cast<size_t>(i)];
    btWheelInfo& info = vehicle_->vehicle.getWheelInfo(i);
    // Bullet's chassis frame has its origin at the centre of mass, so the offset from the
    // transform is turned into the car's axes and then shifted by it.
    const Vector3 mount = inv * (w.transform().position() - t.position()) - vehicle_->com;
    info.m_chassisConnectionPointCS = bt::ToBt(mount);
    info.m_wheelsRadius = w.scaledRadius();
    info.m_suspensionRestLength1 = w.suspensionRestLength;
    info.m_maxSuspensionTravelCm = w.suspensionTravel * 100.0f;
    info.m_suspensionStiffness = w.suspensionStiffness;
    info.m_wheelsDampingCompression = w.dampingCompression;
    info.m_wheelsDampingRelaxation = w.dampingRelaxation;
    info.m_frictionSlip = w.frictionSlip;
    info.m_rollInfluence = w.rollInfluence;
    // Per wheel: a 1500 kg car gives 1500 * 9.81 * 8 = 117720 N.
    info.m_maxSuspensionForce = rb.mass() * 9.81f * kSuspensionLimit;
  }
  // The wheels must act at every step, so the car never falls asleep under them.
  rb.set_sleepThreshold(0.0f);
  return true;
}

// Compares refs in place, so the check at every step allocates no list. The final count catches a
// wheel that was removed from the end.
bool CarController::BuiltWithWheels() const {
  size_t i = 0;
  for (const auto* w : {&FrontLeftWheelCollider, &FrontRightWheelCollider, &RearLeftWheelCollider,
                        &RearRightWheelCollider}) {
    if (!*w) continue;
    if (i == vehicle_->wheels.size() || !(vehicle_->wheels[i] == *w)) return false;
    ++i;
  }
  return i == vehicle_->wheels.size();
}

void CarController::TakeInputs() {
  if (const auto& inputs = inputs_.Get(gameObject())) driverInputs() = inputs->driverInputs();
}

void CarController::FixedUpdate() {
  const auto& rb = rigid_.Get(gameObject());
  if (!rb) {
    vehicle_.reset();
    return;
  }
  if (!Prepare(*rb)) return;
  TakeInputs();
  const float dt = time().deltaTime();
  const Vector3 v = rb->velocity();
  // Signed: negative while rolling backwards. 10 m/s forward gives 36.
  speed = glm::dot(v, transform().forward()) * kKmhPerMetrePerSecond;
  absoluteSpeed = std::abs(speed);
  btRaycastVehicle& car = vehicle_->vehicle;
  // Must come before the casts, since ReadBack matches hits to wheels by their index.
  vehicle_->raycaster.Restart();
  if (rb->isKinematic()) {
    // Held in place: no forces, but the wheels still feel the ground under them.
    for (int i = 0; i < car.getNumWheels(); ++i) {
      car.updateWheelTransform(i, false);
      car.rayCast(car.getWheelInfo(i));
    }
  } else {
    Drive(dt);
    car.updateVehicle(dt);
  }
  ReadBack(dt);
}

// Turns the inputs into motor, brake and steering for each wheel. In reverse the pedals swap: the
// brake input pulls and the throttle input stops the car.
void CarController::Drive(float dt) {
  btRaycastVehicle& car = vehicle_->vehicle;
  const float throttle = std::clamp(throttleInput, 0.0f, 1.0f);
  const float brake = std::clamp(brakeInput, 0.0f, 1.0f);
  const float handbrake = std::clamp(handbrakeInput, 0.0f, 1.0f);
  // A car moving forward at 1 km/h or more brakes first and reverses only once slower. The
  // throttle conditions exclude each other, so the direction cannot flip twice in one step.
  if (direction > 0 && brake > 0.1f && throttle < 0.1f && speed < kStandstill) direction = -1;
  if (direction < 0 && throttle > 0.1f && speed > -kStandstill) direction = 1;
  const float pedal = direction > 0 ? throttle : brake;     // the one that pulls
  const float stopping = direction > 0 ? brake : throttle;  // the one that brakes

  float boost = 1.0f;
  if (const auto& nos = nos_.GetInChildren(gameObject())) {
    const bool held = nosInput > 0.5f;
    // A bottle run dry stays off until NOS is let go, or it would stutter on each refilled drop.
    if (!held) nos->exhausted_ = false;
    // Boost is decided on the amount before this step's drain, so the last drop still gives one
    // boosted step before the bottle counts as exhausted.
    nos->boosting_ =
        engineRunning && direction > 0 && held && !nos->exhausted_ && nos->nosAmount > 0.0f;
    if (nos->boosting_) boost += std::max(nos->torqueMultiplier, 0.0f) / 100.0f;
    nos->nosAmount = std::clamp(
        nos->nosAmount + (nos->boosting_ ? -nos->drainRate : nos->regenerateRate) * dt, 0.0f, 1.0f);
    if (nos->boosting_ && nos->nosAmount <= 0.0f) nos->exhausted_ = true;
  }
  const float limit = direction > 0 ? maxSpeed : maxReverseSpeed;
  // Pull falls with the square of speed: full at rest, 0.75 at half the limit, none at or above
  // it. A limit of 0 gives no pull at all.
  const float fade = limit > 0.0f
                         ? std::max(0.0f, 1.0f - (absoluteSpeed / limit) * (absoluteSpeed / limit))
                         : 0.0f;
  const float pull = engineRunning ? pedal * maxEngineForce * fade * boost * direction : 0.0f;
  const bool coasting = pedal < 0.01f && stopping < 0.01f && engineRunning;

  // Steering narrows as speed rises: with angles of 35 and 10, half of maxSpeed allows 22.5
  // degrees.
  const float steer_limit =
      maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) *
                          std::clamp(maxSpeed > 0.0f ? absoluteSpeed / maxSpeed : 0.0f, 0.0f, 1.0f);
  const float steer = std::clamp(steerInput, -1.0f, 1.0f) * steer_limit;

  const int n = car.getNumWheels();
  // Only rear wheels are driven, so the pull and the handbrake are shared among them.
  int driven = 0;
  for (int i = 0; i < n; ++i)
    if (!car.getWheelInfo(i).m_bIsFrontWheel) ++driven;
  for (int i = 0; i < n; ++i) {
    btWheelInfo& info = car.getWheelInfo(i);
    WheelCollider& w = *vehicle_->wheels[static_cast<size_t>(i)];
    const bool front = info.m_bIsFrontWheel;
    float brake_force = stopping * maxBrakeForce / static_cast<float>(n);
    if (!front) {
      brake_force += handbrake * handbrakeForce / static_cast<float>(std::max(driven, 1));
      // A pulled handbrake lets the rear slide.
      info.m_frictionSlip = w.frictionSlip * (1.0f - 0.5f * handbrake);
    }
    if (coasting) brake_force += rollingResistance / static_cast<float>(n);
    // Any braking on a wheel removes its motor force, so a pulled handbrake cuts the drive as
    // well.
    const float motor =
        (!front && driven > 0 && brake_force <= 0.0f) ? pull / static_cast<float>(driven) : 0.0f;
    // Bullet reads the brake as the largest friction impulse of one step, and only on a wheel
    // that is not driven in that step.
    car.applyEngineForce(motor, i);
    // Force times step time gives the impulse: 3000 N over 0.02 s is 60.
    car.setBrake(motor != 0.0f ? 0.0f : brake_force * dt, i);
    car.setSteeringValue(front ? glm::radians(steer) : 0.0f, i);
    w.motor_force_ = motor;
    w.brake_force_ = motor != 0.0f ? 0.0f : brake_force;
    w.steer_angle_ = front ? steer : 0.0f;
  }
}

void CarController::ReadBack(float dt) {
  btRaycastVehicle& car = vehicle_->vehicle;
  const auto& hits = vehicle_->raycaster.hits();
  bool grounded = false;
  for (int i = 0; i < car.getNumWheels(); ++i) {
    const btWheelInfo& info = car.getWheelInfo(i);
    WheelCollider& w = *vehicle_->wheels[static_cast<size_t>(i)];
    w.grounded_ = info.m_raycastInfo.m_isInContact;
    // A wheel in the air gets an empty hit, so no old ground contact lingers.
    w.hit_ = i < static_cast<int>(hits.size()) && w.grounded_ ? hits[static_cast<size_t>(i)]
                                                              : WheelHit{};
    grounded = grounded || w.grounded_;
    // Radians turned in this step become turns per minute: 0.6 rad in 0.02 s is about 286 rpm.
    w.rpm_ = dt > 0.0f ? info.m_deltaRotation / dt / (2.0f * glm::pi<float>()) * 60.0f : 0.0f;
    // Computed again because the step changed the suspension length after its own wheel update.
    car.updateWheelTransform(i, false);
    const btTransform& pose = car.getWheelTransformWS(i);
    w.pose_position_ = bt::FromBt(pose.getOrigin());
    w.pose_rotation_ = bt::FromBt(pose.getRotation());
  }
  isGrounded = grounded;
  const float rev = std::clamp(maxSpeed > 0.0f ? absoluteSpeed / maxSpeed : 0.0f, 0.0f, 1.0f);
  const float load =
      engineRunning ? std::clamp(std::max(throttleInput, brakeInput), 0.0f, 1.0f) : 0.0f;
  // A pressed pedal lifts the revs even at standstill: idle 800, max 7000 and full load give 800 +
  // 6200 * 0.3 = 2660. The brake input counts as load because it is the pulling pedal in reverse.
  engineRPM = engineRunning ? idleRPM + (maxRPM - idleRPM) * std::max(rev, 0.3f * load) : 0.0f;
}

}  // namespace vehicle
