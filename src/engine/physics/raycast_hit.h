#pragma once

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Collider;
class Rigidbody;

// Whether a query sees trigger colliders. Ground probes want the solid world, so they skip
// triggers unless asked.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // missing for a static collider
};

}  // namespace engine
