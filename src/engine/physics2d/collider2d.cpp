/*
 * Joins 2D colliders to the 2D physics world while they are enabled and works out their outlines
 * in world space. Points pass through ToWorld, which applies the offset and then the transform.
 * Outlines are computed on each call, so they follow the object as it moves.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/world.h"

namespace engine {

Collider2D::~Collider2D() {
  if (registered_)
    if (auto* physics = PhysicsWorld2D::Existing(world())) physics->Unregister(*this);
}

void Collider2D::OnEnable() {
  PhysicsWorld2D::Of(world()).Register(*this);
}

void Collider2D::OnDisable() {
  if (auto* physics = PhysicsWorld2D::Existing(world())) physics->Unregister(*this);
}

// Walks from the collider's own object up to the root. A disabled body is passed over in favour of
// one higher up, and the result is empty if none is found.
Ref<Rigidbody2D> Collider2D::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->isActiveAndEnabled())
        return Ref<Rigidbody2D>(rb);
  return {};
}

Vector2 Collider2D::ToWorld(const Vector2& local) const {
  const Vector3 p = transform().TransformPoint(Vector3(local + offset, 0.0f));
  return {p.x, p.y};
}

Collider2D::Outline CircleCollider2D::WorldOutline() const {
  Outline o;
  o.circle = true;
  o.centre = ToWorld({0.0f, 0.0f});
  const Vector3 s = transform().lossyScale();
  // A circle stays a circle under uneven scale by taking the larger factor: radius 0.5 at scale
  // (2, -3) gives 1.5.
  o.radius = std::abs(radius) * std::max(std::abs(s.x), std::abs(s.y));
  return o;
}

Collider2D::Outline BoxCollider2D::WorldOutline() const {
  Outline o;
  const Vector2 h = size * 0.5f;
  // Corners go round the box in order, since neighbouring points are read as edges.
  for (const Vector2& corner :
       {Vector2(-h.x, -h.y), Vector2(h.x, -h.y), Vector2(h.x, h.y), Vector2(-h.x, h.y)})
    o.points.push_back(ToWorld(corner));
  return o;
}

Collider2D::Outline PolygonCollider2D::WorldOutline() const {
  Outline o;
  o.points.reserve(points.size());
  for (const Vector2& p : points) o.points.push_back(ToWorld(p));
  return o;
}

}  // namespace engine
