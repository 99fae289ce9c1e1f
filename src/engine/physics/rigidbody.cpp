/*
 * Holds a body's settings and motion and passes them to its Bullet body while it has a record.
 * Enabling registers it with the physics world; disabling or destroying it unregisters it. Mass,
 * kinematic, freeze and centre of mass changes are announced through Changed(), while velocities
 * and sleep thresholds go straight to the Bullet body. Forces and kinematic targets are only
 * stored here, for the physics step to take.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/physics_world.h"
#include "engine/world.h"

namespace engine {

namespace {
// Mass must stay above zero, because Bullet treats a body of zero mass as immovable.
constexpr float kMinimumMass = 1e-4f;
}

Rigidbody::~Rigidbody() {
  if (record_)
    if (auto* physics = PhysicsWorld::Existing(world())) physics->Unregister(*this);
}

void Rigidbody::OnEnable() {
  PhysicsWorld::Of(world()).Register(*this);
}

void Rigidbody::OnDisable() {
  if (auto* physics = PhysicsWorld::Existing(world())) physics->Unregister(*this);
}

// Without a record there is no built body to refresh, and the field alone carries the new value.
void Rigidbody::Changed() {
  if (record_)
    if (auto* physics = PhysicsWorld::Existing(world())) physics->Changed(*this);
}

void Rigidbody::set_mass(float mass) {
  // Clamped before the comparison, so setting 0 on a body already at the minimum counts as no
  // change.
  mass = std::max(mass, kMinimumMass);
  if (mass == mass_) return;
  mass_ = mass;
  Changed();
}

void Rigidbody::set_drag(float drag) {
  drag_ = std::max(drag, 0.0f);
}

void Rigidbody::set_angularDrag(float drag) {
  angular_drag_ = std::max(drag, 0.0f);
}

void Rigidbody::set_isKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  // Held where it is: a body let go again starts from rest.
  set_velocity(Vector3(0.0f));
  set_angularVelocity(Vector3(0.0f));
  // Forces belong to a dynamic body and move targets to a kinematic one, so neither may outlive
  // the switch.
  pending_force_ = pending_impulse_ = Vector3(0.0f);
  move_position_.reset();
  move_rotation_.reset();
  Changed();
}

void Rigidbody::set_freezeRotation(bool freeze) {
  if (freeze == freeze_rotation_) return;
  freeze_rotation_ = freeze;
  if (freeze) set_angularVelocity(Vector3(0.0f));
  Changed();
}

void Rigidbody::set_centerOfMass(const Vector3& local) {
  if (local == center_of_mass_) return;
  center_of_mass_ = local;
  Changed();
}

// Scale is left out. A centre of (0, 1, 0) on an object at (5, 0, 0) turned 90 degrees about z
// lies at (4, 0, 0).
Vector3 Rigidbody::worldCenterOfMass() const {
  return transform().position() + transform().rotation() * center_of_mass_;
}

void Rigidbody::set_sleepThreshold(float speed) {
  speed = std::max(speed, 0.0f);
  if (speed == sleep_threshold_) return;
  sleep_threshold_ = speed;
  if (record_) record_->body->setSleepingThresholds(speed, speed);
}

// Once a record exists Bullet's value counts; velocity_ then holds just the last value set.
Vector3 Rigidbody::velocity() const {
  return record_ ? bt::FromBt(record_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::set_velocity(const Vector3& v) {
  velocity_ = v;
  if (!record_) return;
  record_->body->setLinearVelocity(bt::ToBt(v));
  // A zero velocity does not wake the body, so Sleep() can stop it through this setter.
  if (v != Vector3(0.0f)) record_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
  return record_ ? bt::FromBt(record_->body->getAngularVelocity()) : angular_velocity_;
}

void Rigidbody::set_angularVelocity(const Vector3& v) {
  angular_velocity_ = freeze_rotation_ ? Vector3(0.0f) : v;
  if (!record_) return;
  record_->body->setAngularVelocity(bt::ToBt(angular_velocity_));
  if (angular_velocity_ != Vector3(0.0f)) record_->body->activate(true);
}

// Reduces four modes to a force and an impulse, using the mass at the time of the call. With mass
// 2, a VelocityChange of 3 is stored as an impulse of 6. Kinematic bodies ignore the call.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      pending_force_ += force;
      break;
    case ForceMode::Acceleration:
      pending_force_ += force * mass_;
      break;
    case ForceMode::Impulse:
      pending_impulse_ += force;
      break;
    case ForceMode::VelocityChange:
      pending_impulse_ += force * mass_;
      break;
  }
  // The latest request wins: a force after Sleep() cancels the sleep, and Sleep() cancels an
  // earlier wake.
  wake_pending_ = true;
  sleep_requested_ = false;
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  AddForce(transform().rotation() * force, mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
  if (kinematic_)
    move_position_ = position;
  else
    transform().set_position(position);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (kinematic_)
    move_rotation_ = glm::normalize(rotation);
  else
    transform().set_rotation(rotation);
}

void Rigidbody::Sleep() {
  set_velocity(Vector3(0.0f));
  set_angularVelocity(Vector3(0.0f));
  wake_pending_ = false;
  // Before the body is built the request waits for it (see PhysicsWorld::RebuildBody).
  sleep_requested_ = !kinematic_;
  if (record_ && !kinematic_) record_->body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  wake_pending_ = true;
  sleep_requested_ = false;
  if (record_) record_->body->activate(true);
}

// False while there is no record, even if Sleep() has already been asked for.
bool Rigidbody::IsSleeping() const {
  return record_ && !kinematic_ && record_->body->getActivationState() == ISLAND_SLEEPING;
}

btRigidBody* Rigidbody::bulletBody() {
  if (!record_) return nullptr;
  PhysicsWorld::Of(world()).Sync();
  // Sync may alter the record, so it is tested again. The record keeps ownership of the body
  // returned.
  return record_ && record_->in_world ? record_->body.get() : nullptr;
}

}  // namespace engine
