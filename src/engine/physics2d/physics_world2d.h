#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/system.h"

namespace engine {

class Collider2D;
class World;

// The 2D contacts of one world. At each physics step it takes every collider where its transform
// has put it and reports the pairs that began to overlap, in the order of the colliders' creation.
class PhysicsWorld2D : public WorldSystem<PhysicsWorld2D> {
 public:
  void PhysicsStep(World& world, float dt) override;

  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);

 private:
  void Deliver(Collider2D& self, Collider2D& other, bool trigger);

  std::vector<Collider2D*> colliders_;  // in serial order
  std::set<std::pair<uint64_t, uint64_t>> touching_;
  uint64_t serial_ = 0;
};

}  // namespace engine
