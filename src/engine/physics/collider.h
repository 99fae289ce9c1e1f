#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

// The geometry of one collider in its own axes, before the object's scale.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vector3 size{1.0f};  // box: full edge lengths
  float radius = 0.5f;
  float height = 2.0f;  // capsule: end to end, caps included
  int direction = 1;    // capsule: 0 x, 1 y, 2 z
};

// A shape that takes part in contacts and queries. It moves with the nearest rigid body on its
// object or above it; without one it is static. A trigger reports overlaps and pushes nothing.
// The collider's layer is its object's layer.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return is_trigger_; }
  void set_isTrigger(bool on);
  // Offset of the shape's centre in the object's own (scaled) axes.
  Vector3 center() const { return center_; }
  void set_center(const Vector3& center);

  // The body this collider moves with; missing for a static collider.
  Ref<Rigidbody> attachedRigidbody() const;
  // The physics world holds it: enabled, on an active object.
  bool inWorld() const { return record_ != nullptr; }

  virtual ColliderShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape's dimensions changed; the world rebuilds it before the next step.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  ColliderRecord* record_ = nullptr;
  uint64_t serial_ = 0;
  bool is_trigger_ = false;
  Vector3 center_{0.0f};
};

class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  void set_size(const Vector3& size);
  ColliderShape shape() const override;

 private:
  Vector3 size_{1.0f};
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);
  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
};

// A capsule standing along one of its object's axes (0 x, 1 y, 2 z).
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);
  float height() const { return height_; }
  void set_height(float height);
  int direction() const { return direction_; }
  void set_direction(int axis);
  ColliderShape shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
