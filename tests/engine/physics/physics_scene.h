/*
 * Builds named box objects for the physics tests, with the position as the centre and the size as
 * full edge lengths. A box is static simply because it gets no Rigidbody; the dynamic builder adds
 * one and returns it instead of the object, which remains reachable through gameObject().
 */
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

// Small builders for physics test scenes.
namespace physics_scene {

inline engine::Ref<engine::GameObject> StaticBox(engine::World& w, const std::string& name,
                                                 const engine::Vector3& position,
                                                 const engine::Vector3& size,
                                                 bool trigger = false) {
  auto go = w.CreateGameObject(name);
  go->transform().set_position(position);
  auto box = go->AddComponent<engine::BoxCollider>();
  box->set_size(size);
  box->set_isTrigger(trigger);
  return go;
}

inline engine::Ref<engine::GameObject> Ground(engine::World& w) {
  // A centre at -0.5 and a height of 1 put the surface at y = 0, so a unit cube at rest has its
  // centre at 0.5.
  return StaticBox(w, "Ground", {0, -0.5f, 0}, {400, 1, 400});
}

inline engine::Ref<engine::Rigidbody> DynamicBox(engine::World& w, const std::string& name,
                                                 const engine::Vector3& position,
                                                 const engine::Vector3& size, float mass = 1.0f) {
  auto go = w.CreateGameObject(name);
  go->transform().set_position(position);
  go->AddComponent<engine::BoxCollider>()->set_size(size);
  auto rb = go->AddComponent<engine::Rigidbody>();
  rb->set_mass(mass);
  return rb;
}

}  // namespace physics_scene
