/*
 * Supplies the scenery shared by the vehicle tests; both functions add objects to a world the
 * caller is building, and a truck placed at y = 0 fits the ground.
 */
#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "platform/vehicle/car_rig.h"

// A flat test ground and a rigged truck standing on it.
namespace truck_scene {

inline void Ground(engine::World& w, float size = 2000.0f) {
  auto ground = w.CreateGameObject("Ground");
  // The slab is 1 thick, so centring it at -0.5 puts its top face at y = 0.
  ground->transform().set_position({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->set_size({size, 1, size});
}

inline engine::Ref<vehicle::CarController> Truck(engine::World& w, const engine::Vector3& at,
                                                 vehicle::CarRig rig = {}) {
  auto root = w.CreateGameObject("Truck");
  root->set_tag("Player");
  root->transform().set_position(at);
  return vehicle::RigCar(*root, rig);
}

}  // namespace truck_scene
