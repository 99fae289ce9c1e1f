/*
 * Keeps the physics world informed of when a collider arrives, leaves or changes form. OnEnable
 * and OnDisable register and unregister it, and the setters report through ShapeChanged, which
 * does nothing while record_ is null. The shape() overrides give the unscaled dimensions that
 * MakeShape later combines with the object's scale.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/world.h"

namespace engine {

Collider::~Collider() {
  // Normally gone already with the disable; this covers a world torn down around it.
  if (record_)
    if (auto* physics = PhysicsWorld::Existing(world())) physics->Unregister(*this);
}

void Collider::OnEnable() {
  PhysicsWorld::Of(world()).Register(*this);
}

void Collider::OnDisable() {
  if (auto* physics = PhysicsWorld::Existing(world())) physics->Unregister(*this);
}

void Collider::set_isTrigger(bool on) {
  if (on == is_trigger_) return;
  is_trigger_ = on;
  ShapeChanged();
}

void Collider::set_center(const Vector3& center) {
  // An equal value returns early, so code that sets it every frame causes no rebuild.
  if (center == center_) return;
  center_ = center;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (record_)
    if (auto* physics = PhysicsWorld::Existing(world())) physics->Changed(*this);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
  if (record_) {
    // Owners are settled at the next sync; until then the hierarchy answers.
    if (record_->owner) return Ref<Rigidbody>(record_->owner->rigidbody);
    // A record with an object but no owner is taken as settled and static, so the hierarchy is not
    // searched.
    if (record_->object) return {};
  }
  // The nearest enabled body wins, starting at the collider's own object; a disabled one is passed
  // over and the search goes on upward.
  for (const Transform* t = &transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->isActiveAndEnabled())
        return Ref<Rigidbody>(rb);
  return {};
}

void BoxCollider::set_size(const Vector3& size) {
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

// Only the fields of this kind are filled in; MakeShape reads no others for it.
ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size_;
  return s;
}

void SphereCollider::set_radius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = radius_;
  return s;
}

void CapsuleCollider::set_radius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::set_height(float height) {
  if (height == height_) return;
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::set_direction(int axis) {
  // Clamped before the comparison, so passing 7 to a capsule already on axis 2 counts as no
  // change.
  axis = std::clamp(axis, 0, 2);
  if (axis == direction_) return;
  direction_ = axis;
  ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = radius_;
  s.height = height_;
  s.direction = direction_;
  return s;
}

}  // namespace engine
