#pragma once

#include <cstdint>
#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/physics/force_mode.h"

class btRigidBody;

namespace engine {

class PhysicsWorld;
struct BodyRecord;

// A body that the physics world moves: the colliders on its object and below it (down to the next
// body) form its one compound shape. Its object's transform is the truth between steps: setting
// the position or rotation teleports the body at the next step, keeping its velocity.
// A kinematic body is moved by the game, pushes dynamic bodies and is not pushed back.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void set_mass(float mass);
  // Linear and angular drag: each step the velocity is divided by (1 + drag x step).
  float drag() const { return drag_; }
  void set_drag(float drag);
  float angularDrag() const { return angular_drag_; }
  void set_angularDrag(float drag);
  // Becoming kinematic stops the body where it is.
  bool isKinematic() const { return kinematic_; }
  void set_isKinematic(bool kinematic);
  bool freezeRotation() const { return freeze_rotation_; }
  void set_freezeRotation(bool freeze);
  // In the object's own (unscaled) axes, from its origin.
  Vector3 centerOfMass() const { return center_of_mass_; }
  void set_centerOfMass(const Vector3& local);
  Vector3 worldCenterOfMass() const;
  // Below this speed (units per second, linear and angular) a resting body may fall asleep;
  // 0 keeps it awake.
  float sleepThreshold() const { return sleep_threshold_; }
  void set_sleepThreshold(float speed);

  Vector3 velocity() const;
  void set_velocity(const Vector3& velocity);
  // Radians per second, world axes.
  Vector3 angularVelocity() const;
  void set_angularVelocity(const Vector3& velocity);
  float speed() const { return Magnitude(velocity()); }

  // World axes, through the centre of mass. Takes effect at the next step.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  // The body's own axes.
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);

  // For kinematic bodies: move there during the next step, with the velocity that takes, so
  // what they hit is pushed as by a moving body (setting the transform teleports instead).
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // The extension API for packages built on Bullet (docs/physics.md): the Bullet body with its
  // shapes current, or nullptr while the body is out of the world. The generation changes whenever
  // the Bullet body is replaced.
  btRigidBody* bulletBody();
  uint64_t bodyGeneration() const { return generation_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void Changed();

  BodyRecord* record_ = nullptr;
  uint64_t serial_ = 0;
  uint64_t generation_ = 0;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angular_drag_ = 0.05f;
  bool kinematic_ = false;
  bool freeze_rotation_ = false;
  float sleep_threshold_ = 0.1f;
  Vector3 center_of_mass_{0.0f};
  // Held here until the body is in the world and the next step takes them.
  Vector3 velocity_{0.0f};
  Vector3 angular_velocity_{0.0f};
  Vector3 pending_force_{0.0f};    // N, world axes
  Vector3 pending_impulse_{0.0f};  // N s, world axes
  bool wake_pending_ = false;
  bool sleep_requested_ = false;
  std::optional<Vector3> move_position_;
  std::optional<Quaternion> move_rotation_;
};

}  // namespace engine
