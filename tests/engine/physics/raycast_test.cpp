/*
 * Casts rays straight down into a fixed scene and checks what they meet first and how the hit is
 * described. The targets stand 10 apart along x, so the x of a ray selects one of them, with the
 * ground below as the fallback when a target is filtered out. No frames are run here after the
 * build, so the queries must work on the scene as it was just set up or changed.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/physics_scene.h"
#include "support/world_fixture.h"

using engine::GameObject;
using engine::Physics;
using engine::QueryTriggers;
using engine::RaycastHit;
using engine::Ref;
using engine::Vector3;
using physics_scene::Ground;
using physics_scene::StaticBox;

namespace {

class Raycasts : public testing_support::WorldTest {
 protected:
  Ref<GameObject> ground, crate, zone, ghost, car, bonnet;
  void SetUp() override {
    Build([&](engine::World& w) {
      ground = Ground(w);
      crate = StaticBox(w, "Crate", {0, 1, 0}, {2, 2, 2});
      crate->set_layer(8);
      // The zone and the ghost both cover y = 2 to 4, clear of the ground, so a ray that ignores
      // them goes on to the ground.
      zone = StaticBox(w, "Zone", {10, 3, 0}, {4, 2, 4}, true);
      ghost = StaticBox(w, "Ghost", {20, 3, 0}, {4, 2, 4});
      ghost->set_layer(2);  // "Ignore Raycast"
      car = w.CreateGameObject("Car");
      car->transform().set_position({30, 1, 0});
      car->AddComponent<engine::BoxCollider>()->set_size({2, 1, 4});
      bonnet = w.CreateGameObject("Bonnet", &car->transform());
      // In the world the bonnet covers y = 1.5 to 2.5 and z = 0 to 2, on the front half of the
      // car, whose own top is at 1.5.
      bonnet->transform().set_localPosition({0, 1, 1});
      bonnet->AddComponent<engine::BoxCollider>()->set_size({2, 1, 2});
      // The body on the root takes in both boxes; being kinematic, it does not fall.
      car->AddComponent<engine::Rigidbody>()->set_isKinematic(true);
    });
  }
};

TEST_F(Raycasts, HitPointNormalDistanceAndCollider) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0.5f, 10, 0}, {0, -1, 0}, hit));
  // The top of the crate is at y = 2, so a ray from y = 10 travels 8.
  EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  EXPECT_EQ(&hit.collider->gameObject(), crate.get());
  EXPECT_FALSE(hit.rigidbody);
  // A limit of 7.9 ends the ray 0.1 above the crate.
  EXPECT_FALSE(Physics::Raycast({0.5f, 10, 0}, {0, -1, 0}, 7.9f));
  // From far above with no limit the distance is still exact.
  ASSERT_TRUE(Physics::Raycast({0.5f, 5002, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.distance, 5000.0f, 1e-2f);
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-2f);
}

TEST_F(Raycasts, LayerMasksAndTriggers) {
  RaycastHit hit;
  // Every layer except the crate's, so the ray goes through the crate to the ground beneath it.
  const uint32_t all_but_crate = ~engine::Layers::Bit(8);
  ASSERT_TRUE(Physics::Raycast({0.5f, 10, 0}, {0, -1, 0}, hit, Physics::kInfinity, all_but_crate));
  EXPECT_EQ(&hit.collider->gameObject(), ground.get());
  // Triggers are skipped unless asked for.
  ASSERT_TRUE(Physics::Raycast({10, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(&hit.collider->gameObject(), ground.get());
  ASSERT_TRUE(Physics::Raycast({10, 10, 0}, {0, -1, 0}, hit, Physics::kInfinity,
                               engine::kDefaultRaycastLayers, QueryTriggers::Collide));
  EXPECT_EQ(&hit.collider->gameObject(), zone.get());
  // "Ignore Raycast" is left out by the default mask, and seen when named.
  ASSERT_TRUE(Physics::Raycast({20, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(&hit.collider->gameObject(), ground.get());
  ASSERT_TRUE(Physics::Raycast({20, 10, 0}, {0, -1, 0}, hit, 100.0f, engine::Layers::kEverything));
  EXPECT_EQ(&hit.collider->gameObject(), ghost.get());
}

TEST_F(Raycasts, CompoundChildIsTheColliderHit) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({30, 10, 1.5f}, {0, -1, 0}, hit));
  EXPECT_EQ(&hit.collider->gameObject(), bonnet.get());
  // The collider belongs to the child object, but the body is the one on the parent.
  EXPECT_EQ(hit.rigidbody, car->GetComponent<engine::Rigidbody>());
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
  // At z = -1.5 there is no bonnet above the car, so the car's own box is hit.
  ASSERT_TRUE(Physics::Raycast({30, 10, -1.5f}, {0, -1, 0}, hit));
  EXPECT_EQ(&hit.collider->gameObject(), car.get());
  // Hidden colliders are out of the world at once.
  bonnet->SetActive(false);
  ASSERT_TRUE(Physics::Raycast({30, 10, 1.5f}, {0, -1, 0}, hit));
  EXPECT_EQ(&hit.collider->gameObject(), car.get());
}

}  // namespace
