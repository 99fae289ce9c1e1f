#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/layers.h"
#include "engine/math.h"
#include "engine/physics/raycast_hit.h"
#include "engine/system.h"

class btCollisionObject;
class btDynamicsWorld;

namespace engine {

class Collider;
class ContactTracker;
class Rigidbody;
class World;
struct BodyRecord;
struct BulletParts;
struct ColliderRecord;

// Rays skip the "Ignore Raycast" layer unless a mask names it.
inline constexpr uint32_t kDefaultRaycastLayers = ~Layers::Bit(2);

// The 3D physics of one world, on Bullet. Bodies and colliders join it when they are enabled on
// an active object and leave it when hidden or destroyed. Each physics step it brings moved
// objects into Bullet, steps Bullet by the step length, writes the bodies back to their
// transforms and reports contacts (see ContactTracker).
class PhysicsWorld : public WorldSystem<PhysicsWorld> {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The first collider along the ray within maxDistance (infinite: no limit), on a layer of the
  // mask. `ignore` leaves one body's colliders out (a vehicle probing past its own shapes).
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
               float maxDistance = std::numeric_limits<float>::infinity(),
               uint32_t layerMask = kDefaultRaycastLayers,
               QueryTriggers triggers = QueryTriggers::Ignore, const Rigidbody* ignore = nullptr);

  Vector3 gravity() const { return gravity_; }
  void set_gravity(const Vector3& gravity);

  // The extension API for packages built on Bullet (docs/physics.md). Sync brings new, changed
  // and removed bodies and colliders into Bullet; steps and queries do it themselves, packages
  // that reach into Bullet between steps call it first.
  void Sync();
  btDynamicsWorld& bullet();

  void PhysicsStep(World& world, float dt) override;
  void SceneUnloading(World& world) override;
  void EndOfFrame(World& world) override;

  // Called by the components.
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Changed(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Changed(Rigidbody& body);

 private:
  uint64_t NextSerial() { return ++serial_; }
  void Resolve(ColliderRecord& record);
  void Detach(ColliderRecord& record);
  void RebuildBody(BodyRecord& body);
  void SyncPoses(float dt);
  void WriteBack();
  void GatherContacts();
  void TidyBroadphase();

  std::unique_ptr<BulletParts> bullet_;
  std::unique_ptr<ContactTracker> contacts_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;  // in no order
  std::vector<std::unique_ptr<BodyRecord>> bodies_;         // by serial
  std::vector<ColliderRecord*> unresolved_;
  // Static colliders whose transform changed since the last step, and the list being worked.
  std::vector<ColliderRecord*> moved_;
  std::vector<ColliderRecord*> moving_;
  std::vector<const btCollisionObject*> ray_candidates_;  // kept to spare each ray an allocation
  bool dirty_ = false;
  int statics_joined_ = 0;  // since the broadphase was last rebuilt
  int steps_since_join_ = 0;
  uint64_t serial_ = 0;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
