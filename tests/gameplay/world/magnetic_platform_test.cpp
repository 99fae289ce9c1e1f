#include "gameplay/world/magnetic_platform.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/driving_scene.h"

using engine::Ref;
using engine::Vector3;
using game::MagneticPlatform;

namespace {

class Platform : public testing_support::DrivingTest {
 protected:
  Ref<MagneticPlatform> platform;

  void Place(const Vector3& at, const Vector3& size) {
    Build([&](engine::World& w) {
      auto go = w.CreateGameObject("MagneticPlatform");
      go->transform().set_position(at);
      auto zone = go->AddComponent<engine::BoxCollider>();
      zone->set_isTrigger(true);
      zone->set_size(size);
      platform = go->AddComponent<MagneticPlatform>();
      platform->carLayer = engine::Layers::Bit(0);
    });
  }
  // A car hanging still in the air `offset` from the platform's centre.
  Ref<engine::Rigidbody> Car(const Vector3& offset, int layer = 0) {
    Ref<engine::Rigidbody> body;
    Build([&](engine::World& w) {
      auto go = w.CreateGameObject("Car");
      go->set_layer(layer);
      go->transform().set_position(platform->transform().position() + offset);
      go->AddComponent<engine::BoxCollider>()->set_size({0.2f, 0.2f, 0.2f});
      body = go->AddComponent<engine::Rigidbody>();
      body->set_isKinematic(true);  // the force is what the test reads
    });
    return body;
  }
};

TEST_F(Platform, PullsByTheDefaultCurveWithinOneUnitOfItsCentre) {
  Place({0, 50, 0}, {10, 10, 10});
  EXPECT_FLOAT_EQ(platform->magneticForce, 10.0f);
  struct Case {
    Vector3 offset;
    Vector3 force;
  };
  for (const Case& c : {Case{{0.5f, 0, 0}, {-5, 0, 0}}, Case{{0, 0, -0.25f}, {0, 0, 7.5f}},
                        Case{{0, 2, 0}, {0, 0, 0}}, Case{{0, 0, 0}, {0, 0, 0}}}) {
    SCOPED_TRACE(c.offset.x + c.offset.y + c.offset.z);
    auto car = Car(c.offset);
    Frames(3);
    EXPECT_TRUE(platform->isCarInTrigger);
    EXPECT_NEAR(platform->lastForceApplied.x, c.force.x, 1e-4f);
    EXPECT_NEAR(platform->lastForceApplied.y, c.force.y, 1e-4f);
    EXPECT_NEAR(platform->lastForceApplied.z, c.force.z, 1e-4f);
    EXPECT_EQ(platform->lastCarPosition, car->transform().position());
    world.Destroy(engine::Ref<engine::GameObject>(&car->gameObject()));
    Frames(1);
  }
}

TEST_F(Platform, AColliderOffTheLayersOrWithoutItsOwnBodyClearsTheMark) {
  Place({0, 50, 0}, {10, 10, 10});
  auto pulled = Car({0.5f, 0, 0});
  Frames(3);
  ASSERT_TRUE(platform->isCarInTrigger);
  Ref<engine::Rigidbody> other;
  Build([&](engine::World& w) {
    auto go = w.CreateGameObject("Other");
    go->set_layer(5);
    go->transform().set_position({0, 50, 0.5f});
    go->AddComponent<engine::BoxCollider>()->set_size({0.2f, 0.2f, 0.2f});
    other = go->AddComponent<engine::Rigidbody>();
    other->set_isKinematic(true);
  });
  platform->OnTriggerStay(*other->GetComponent<engine::Collider>());
  EXPECT_FALSE(platform->isCarInTrigger);  // while the other car is still being pulled

  // A car whose touching collider sits on a child: the child has no body of its own.
  Ref<engine::Collider> child;
  Build([&](engine::World& w) {
    auto go = w.CreateGameObject("Part", &pulled->transform());
    child = go->AddComponent<engine::BoxCollider>();
  });
  platform->OnTriggerStay(*pulled->GetComponent<engine::Collider>());
  ASSERT_TRUE(platform->isCarInTrigger);
  platform->OnTriggerStay(*child);
  EXPECT_FALSE(platform->isCarInTrigger);
}

TEST_F(Platform, PullsAStuntTruckThatDrivesOnToItTowardItsCentre) {
  BuildLevel();
  Place({0, 0.5f, 30}, {12, 3, 20});
  // Enough for an 8 t truck: up to 20 m/s^2 at the centre, fading out 10 units away.
  platform->magneticForce = 160000.0f;
  platform->forceCurve = engine::AnimationCurve::Linear(0, 1, 10, 0);
  Press(*controls.Gas);
  while (!platform->isCarInTrigger && world.time().time() < 20) Frames(1);
  ASSERT_TRUE(platform->isCarInTrigger);
  Release(*controls.Gas);
  auto body = truck->GetComponent<engine::Rigidbody>();
  const float coasting = body->velocity().z;
  // Coasting, it speeds up toward the centre and is held back past it.
  float fastest = 0.0f;
  while (truck->transform().position().z < 30.0f && world.time().time() < 30) {
    Frames(1);
    fastest = std::max(fastest, body->velocity().z);
  }
  EXPECT_GT(fastest, coasting + 3.0f);
  while (platform->isCarInTrigger && world.time().time() < 30) Frames(1);
  EXPECT_LT(body->velocity().z, fastest - 3.0f);
  EXPECT_GT(truck->transform().position().z, 35.0f);  // a pull that fades out does not trap it
}

}  // namespace
