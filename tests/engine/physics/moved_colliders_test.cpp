// The physics looks only at colliders whose transforms changed; these hold that a change made
// anywhere above a collider still reaches Bullet.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/physics/contact_journal.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_scene.h"
#include "support/world_fixture.h"

using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;
using engine::Ref;
using engine::Rigidbody;
using engine::Vector3;
using physics_scene::DynamicBox;
using physics_scene::Ground;

namespace {

class MovedColliders : public testing_support::WorldTest {
 protected:
  // What a ray straight down at (x, z) meets first, or "" for nothing.
  std::string DownAt(float x, float z, float* height = nullptr) {
    RaycastHit hit;
    if (!Physics::Raycast({x, 50, z}, {0, -1, 0}, hit)) return "";
    if (height) *height = hit.point.y;
    return hit.collider->gameObject().name();
  }
};

TEST_F(MovedColliders, StaticColliderMovedByAnAncestorCollidesAtItsNewPlace) {
  struct Case {
    const char* name;
    std::function<void(GameObject& yard, GameObject& shed)> move;
    float x;    // where the block's centre is then
    float top;  // and its top
  };
  const Case cases[] = {
      {"yard moved",
       [](GameObject& yard, GameObject&) {
         yard.transform().set_position({20, 0, 0});
       },
       10, 2},
      {"shed moved in the yard",
       [](GameObject&, GameObject& shed) {
         shed.transform().set_localPosition({0, 0, 0});
       },
       10, 2},
      {"yard turned half round",
       [](GameObject& yard, GameObject&) {
         yard.transform().set_eulerAngles({0, 180, 0});
       },
       10, 2},
      {"shed grown",
       [](GameObject&, GameObject& shed) {
         shed.transform().set_localScale({2, 2, 2});
       },
       0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World fresh;
    fresh.log().StartCapture();
    Ref<GameObject> yard, shed;
    Ref<Rigidbody> crate;
    {
      engine::World::BuildScope scope(fresh);
      Ground(fresh);
      // A static block at x = -10, two levels below the object that moves: the shed stands at
      // x = -20 in the yard, the block at x = 10 in the shed.
      yard = fresh.CreateGameObject("Yard");
      shed = fresh.CreateGameObject("Shed", &yard->transform());
      shed->transform().set_localPosition({-20, 0, 0});
      auto block = fresh.CreateGameObject("Block", &shed->transform());
      block->transform().set_localPosition({10, 1, 0});
      block->AddComponent<engine::BoxCollider>()->set_size({4, 2, 4});
      crate = DynamicBox(fresh, "Crate", {c.x, 8, 0}, {1, 1, 1});
    }
    fresh.StepFrames(2);
    c.move(*yard, *shed);
    fresh.StepSeconds(2.0);
    // The crate fell where no block was and landed on it where it stands now.
    EXPECT_NEAR(crate->transform().position().y, c.top + 0.5f, 0.05f);
    float height = 0.0f;
    EXPECT_EQ(DownAt(c.x + 1.5f, 1.5f, &height), "Block");
    EXPECT_NEAR(height, c.top, 1e-3f);
    EXPECT_EQ(DownAt(-10, 0), "Ground");
  }
}

TEST_F(MovedColliders, ZoneCarriedByItsParentReportsWhereItNowIs) {
  Ref<GameObject> stand;
  Build([&](engine::World& w) {
    Ground(w);
    stand = w.CreateGameObject("Stand");
    auto zone = physics_scene::StaticBox(w, "Zone", {0, 1, 0}, {2, 2, 2}, true);
    zone->transform().SetParent(&stand->transform());
    zone->AddComponent<ContactJournal>(&journal);
    // Awake throughout: Bullet looks at no pair of a resting body and a static one.
    DynamicBox(w, "Crate", {30, 0.5f, 0}, {1, 1, 1})->set_sleepThreshold(0.0f);
  });
  Seconds(0.5);
  EXPECT_TRUE(journal.empty());
  stand->transform().set_position({30, 0, 0});
  Frames(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone.OnTriggerEnter(Crate)"), 1);
  stand->transform().set_position({0, 0, 0});
  Frames(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone.OnTriggerExit(Crate)"), 1);
}

TEST_F(MovedColliders, KinematicBodiesFollowTheirTransformsAndTheirMoves) {
  Ref<GameObject> carrier;
  Ref<Rigidbody> lift, ram;
  Build([&](engine::World& w) {
    Ground(w);
    carrier = w.CreateGameObject("Carrier");
    lift = DynamicBox(w, "Lift", {0, 1, 0}, {2, 2, 2});
    lift->transform().SetParent(&carrier->transform());
    lift->set_isKinematic(true);
    ram = DynamicBox(w, "Ram", {0, 1, 40}, {2, 2, 2});
    ram->set_isKinematic(true);
  });
  Frames(3);
  EXPECT_EQ(DownAt(0, 0), "Lift");
  // Moved with what carries it: a teleport, seen after the next step.
  carrier->transform().set_position({10, 0, 0});
  Frames(2);
  EXPECT_EQ(DownAt(0, 0), "Ground");
  EXPECT_EQ(DownAt(10, 0), "Lift");
  // Set directly, and turned.
  lift->transform().set_position({-10, 1, 0});
  lift->transform().set_eulerAngles({0, 45, 0});
  Frames(2);
  EXPECT_EQ(DownAt(-10, 0), "Lift");
  EXPECT_EQ(DownAt(-10.0f + 1.3f, 0), "Lift");  // a corner, out past the unturned edge
  // MovePosition, step by step, stays exact.
  for (int i = 1; i <= 30; ++i) {
    ram->MovePosition({0, 1, 40.0f - static_cast<float>(i)});
    Frames(2);  // at least one step
  }
  EXPECT_NEAR(ram->transform().position().z, 10.0f, 1e-4f);
  EXPECT_EQ(DownAt(0, 10), "Ram");
  EXPECT_EQ(DownAt(0, 40), "Ground");
}

TEST_F(MovedColliders, ChildColliderMovedWithinItsBodyIsMovedInTheCompound) {
  Ref<GameObject> arm;
  Ref<Rigidbody> body;
  Build([&](engine::World& w) {
    Ground(w);
    auto root = w.CreateGameObject("Crane");
    root->transform().set_position({0, 3, 0});
    root->AddComponent<engine::BoxCollider>()->set_size({2, 2, 2});
    arm = w.CreateGameObject("Arm", &root->transform());
    arm->transform().set_localPosition({3, 0, 0});
    arm->AddComponent<engine::BoxCollider>()->set_size({1, 1, 1});
    body = root->AddComponent<Rigidbody>();
  });
  Physics::set_gravity({0, 0, 0});
  body->set_velocity({0, 0, 1});
  Frames(30);  // it glides, and the arm keeps its place on it
  const float z = body->transform().position().z;
  EXPECT_EQ(DownAt(3, z), "Arm");
  arm->transform().set_localPosition({-3, 0, 0});
  Frames(2);
  const float now = body->transform().position().z;
  EXPECT_EQ(DownAt(3, now), "Ground");
  EXPECT_EQ(DownAt(-3, now), "Arm");
}

}  // namespace
