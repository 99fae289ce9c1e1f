#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// One point where two colliders touch; the normal points out of the other party toward the
// receiver.
struct ContactPoint {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float separation = 0.0f;
};

// A solid contact as one party receives it: everything in it describes the other party.
struct Collision {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // missing when the other party is static
  // The object that carries the other party's body, or its collider's object when it has none.
  Ref<GameObject> gameObject;
  // The receiver's velocity relative to the other party's, taken before the step that made the
  // contact, so an impact reads at its full speed.
  Vector3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;
};

}  // namespace engine
