#pragma once

#include "engine/ref.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A 2D solid contact as one party receives it.
struct Collision2D {
  Ref<Collider2D> collider;       // the other party's collider
  Ref<Collider2D> otherCollider;  // the receiver's own
  Ref<Rigidbody2D> rigidbody;     // the other party's body, missing when it has none
  // The object that carries the other party's body, or its collider's object.
  Ref<GameObject> gameObject;
};

}  // namespace engine
