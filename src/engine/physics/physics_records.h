#pragma once

// The physics world's own bookkeeping: what stands behind each Bullet object.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/math.h"
#include "engine/transform.h"

namespace engine {

class Collider;
class Rigidbody;
struct BodyRecord;
struct ColliderRecord;

// What a Bullet object's user pointer names. `owner` is the serial of the body, or of the collider
// itself when it is static: contacts are counted once per pair of owners.
struct PhysicsNode {
  BodyRecord* body = nullptr;          // the owning body; null for a static collider
  ColliderRecord* collider = nullptr;  // null for a body's compound
  uint64_t owner = 0;
  bool trigger = false;
  bool dynamic = false;
};

// Notes that a static collider's transform moved, once until the next step takes the note.
struct MoveWatch final : TransformWatcher {
  ColliderRecord* record = nullptr;
  std::vector<ColliderRecord*>* moved = nullptr;
  bool noted = false;
  void TransformChanged(Transform& /*transform*/) override {
    if (noted) return;
    noted = true;
    moved->push_back(record);
  }
};

struct ColliderRecord {
  Collider* collider = nullptr;
  uint64_t serial = 0;
  size_t index = 0;  // in the physics world's list
  BodyRecord* owner = nullptr;
  std::unique_ptr<btCollisionShape> shape;
  // Static colliders and triggers have an object of their own; solids of a body are children
  // of its compound.
  std::unique_ptr<btCollisionObject> object;
  int child_index = -1;
  // Pose relative to the owning body's object (not its centre of mass).
  btTransform local = btTransform::getIdentity();
  // What Bullet was last given, to notice moves.
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 scale{1.0f};
  // A solid of a body: the change count of its transform when `local` was last known right.
  uint32_t seen_count = 0;
  // A static collider: watches its transform, so that only moved ones are looked at.
  MoveWatch watch;
  PhysicsNode node;
};

struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  uint64_t serial = 0;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;  // a body without colliders
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderRecord*> solids;    // compound children, in serial order
  std::vector<ColliderRecord*> triggers;  // each with an object of its own
  bool in_world = false;
  bool dirty = true;
  Vector3 com{0.0f};
  // The object pose the last step wrote, to tell the game's teleports from our own writes.
  Vector3 written_position{0.0f};
  Quaternion written_rotation{1.0f, 0.0f, 0.0f, 0.0f};
  uint32_t written_count = 0;  // the transform's change count that the written pose is from
  Vector3 velocity_before_step{0.0f};
  PhysicsNode node;
};

}  // namespace engine
