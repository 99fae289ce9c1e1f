#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Rigidbody2D;

// A flat shape in the x-y plane of a (UI) object, moved, turned and scaled with its transform.
// Contacts are looked for at each physics step, between colliders of which at least one belongs
// to a body (see Rigidbody2D); a pair that begins to overlap reports a trigger enter when either
// side is a trigger, else a collision enter.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger = false;
  Vector2 offset{0.0f};  // in the object's own axes

  // The body it moves with: the nearest enabled one on its object or above it.
  Ref<Rigidbody2D> attachedRigidbody() const;
  bool inWorld() const { return registered_; }

  // The outline in world space: a circle (centre, radius) or a polygon.
  struct Outline {
    bool circle = false;
    Vector2 centre{0.0f};
    float radius = 0.0f;
    std::vector<Vector2> points;
  };
  virtual Outline WorldOutline() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Vector2 ToWorld(const Vector2& local) const;

 private:
  friend class PhysicsWorld2D;
  uint64_t serial_ = 0;
  bool registered_ = false;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  Outline WorldOutline() const override;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1.0f};
  Outline WorldOutline() const override;
};

// The points go round the outline in order; it may be concave but must not cross itself.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points;
  Outline WorldOutline() const override;
};

// Marks an object whose 2D colliders move (the turning wheel): only pairs with a body on at least
// one side are looked at, so overlapping static decorations stay silent.
class Rigidbody2D : public Component {};

}  // namespace engine
