/*
 * Checks how single bodies move: falling and coming to rest, forces, drag, kinematic motion,
 * teleports and sleep. The expected values are worked out by hand from a fixed step of 0.02 s,
 * while a frame lasts 1/60 s, so a frame at normal speed may run no step at all. Tests that need
 * exactly one step per frame raise the time scale to 1.2, and the others allow enough frames or
 * seconds. Gravity is switched off where only the applied motion is to be measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_scene.h"
#include "support/world_fixture.h"

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;
using physics_scene::DynamicBox;
using physics_scene::Ground;

namespace {

class Bodies : public testing_support::WorldTest {};

TEST_F(Bodies, BoxFallsOntoTheGroundAndComesToRest) {
  engine::Ref<Rigidbody> box;
  Build([&](engine::World& w) {
    Ground(w);
    box = DynamicBox(w, "Box", {0, 5, 0}, {1, 1, 1}, 10);
  });
  Seconds(0.5);
  // Half a second of falling covers about 1.2 units, from 5 to roughly 3.8.
  EXPECT_LT(box->transform().position().y, 4.0f);  // falling under gravity
  Seconds(4.5);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);
  EXPECT_LT(box->speed(), 0.05f);
  EXPECT_TRUE(box->IsSleeping());
}

TEST_F(Bodies, EachShapeRestsOnTheGroundAtItsScaledSize) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    Vector3 scale;
    // For the scaled box this is half of its height of 3. The capsule's centre is raised by 0.9,
    // half of its height, so its origin is at its foot and rests at 0.
    float rest_y;  // of the object's origin
  };
  const Case cases[] = {
      {"box",
       [](engine::GameObject& g) { g.AddComponent<engine::BoxCollider>(); },
       {1, 1, 1},
       0.5f},
      {"scaled box",
       [](engine::GameObject& g) { g.AddComponent<engine::BoxCollider>(); },
       {2, 3, 2},
       1.5f},
      {"sphere",
       [](engine::GameObject& g) { g.AddComponent<engine::SphereCollider>()->set_radius(0.4f); },
       {1, 1, 1},
       0.4f},
      {"capsule",
       [](engine::GameObject& g) {
         auto c = g.AddComponent<engine::CapsuleCollider>();
         c->set_radius(0.3f);
         c->set_height(1.8f);
         c->set_center({0, 0.9f, 0});
       },
       {1, 1, 1},
       0.0f},
  };
  std::vector<engine::Ref<Rigidbody>> bodies;
  Build([&](engine::World& w) {
    Ground(w);
    float x = 0;
    for (const Case& c : cases) {
      auto go = w.CreateGameObject(c.name);
      // The first body stands at x = 5 and the next ones 5 further each, too far apart to touch.
      go->transform().set_position({x += 5, 4, 0});
      go->transform().set_localScale(c.scale);
      c.add(*go);
      auto rb = go->AddComponent<Rigidbody>();
      // Without this the capsule could topple over, and its origin would no longer rest at the
      // expected height.
      rb->set_freezeRotation(true);
      // Kept in the order of the cases, since the check below pairs the two by index.
      bodies.push_back(rb);
    }
  });
  Seconds(4.0);
  for (size_t i = 0; i < bodies.size(); ++i)
    EXPECT_NEAR(bodies[i]->transform().position().y, cases[i].rest_y, 0.05f) << cases[i].name;
}

TEST_F(Bodies, ForceModesAndLocalAxes) {
  engine::Ref<Rigidbody> heavy, light;
  Build([&](engine::World& w) {
    heavy = DynamicBox(w, "Heavy", {0, 100, 0}, {1, 1, 1}, 4);
    light = DynamicBox(w, "Light", {10, 100, 0}, {1, 1, 1}, 1);
  });
  engine::Physics::set_gravity({0, 0, 0});
  Frames(1);
  struct Case {
    ForceMode mode;
    float heavy_dv, light_dv;  // velocity gained from 8 units over one 0.02 s step
  };
  // For Heavy with mass 4, an impulse of 8 gives 8 / 4 = 2 and a force gives 8 x 0.02 / 4 = 0.04.
  // The other two modes ignore mass: a velocity change gives the full 8 and an acceleration 8 x
  // 0.02 = 0.16, the same for both bodies.
  for (const Case& c :
       {Case{ForceMode::Impulse, 2.0f, 8.0f}, Case{ForceMode::VelocityChange, 8.0f, 8.0f},
        Case{ForceMode::Force, 0.04f, 0.16f}, Case{ForceMode::Acceleration, 0.16f, 0.16f}}) {
    heavy->set_velocity({0, 0, 0});
    light->set_velocity({0, 0, 0});
    heavy->AddForce({8, 0, 0}, c.mode);
    light->AddForce({8, 0, 0}, c.mode);
    world.time().set_timeScale(1.2f);  // one frame of 1/60 s x 1.2 = exactly one step
    Frames(1);
    world.time().set_timeScale(1.0f);
    EXPECT_NEAR(heavy->velocity().x, c.heavy_dv, 1e-3f);
    EXPECT_NEAR(light->velocity().x, c.light_dv, 1e-3f);
  }
  // The body's own axes: turned a quarter to the right, its forward is world +x.
  heavy->set_velocity({0, 0, 0});
  heavy->transform().set_rotation(engine::Euler(0, 90, 0));
  heavy->AddRelativeForce({0, 0, 4}, ForceMode::VelocityChange);
  // Two frames last 0.033 s, so at least one step is sure to run.
  Frames(2);
  EXPECT_NEAR(heavy->velocity().x, 4.0f, 1e-3f);
  EXPECT_NEAR(heavy->velocity().z, 0.0f, 1e-3f);
}

TEST_F(Bodies, DragSlowsByOnePlusDragTimesStepEachStep) {
  engine::Ref<Rigidbody> box;
  Build([&](engine::World& w) { box = DynamicBox(w, "Box", {0, 100, 0}, {1, 1, 1}); });
  engine::Physics::set_gravity({0, 0, 0});
  // Each step divides the velocity by 1 + 2.5 x 0.02 = 1.05, so 50 steps bring 10 down to about
  // 0.87.
  box->set_drag(2.5f);
  box->set_velocity({10, 0, 0});
  Seconds(1.0);  // 50 steps
  EXPECT_NEAR(box->velocity().x, 10.0f * std::pow(1.0f / 1.05f, 50.0f), 1e-3f);
}

TEST_F(Bodies, KinematicHoldsStillAndMovePositionPushesOthers) {
  engine::Ref<Rigidbody> pusher, box;
  Build([&](engine::World& w) {
    Ground(w);
    pusher = DynamicBox(w, "Pusher", {0, 1, 0}, {2, 2, 2}, 1000);
    box = DynamicBox(w, "Box", {2.5f, 0.5f, 0}, {1, 1, 1}, 1);
  });
  pusher->set_velocity({5, 0, 0});
  // The velocity is set first on purpose: turning kinematic has to drop it, and the body must not
  // drift afterwards.
  pusher->set_isKinematic(true);
  EXPECT_EQ(pusher->velocity(), Vector3(0.0f));
  Seconds(0.5);
  EXPECT_NEAR(pusher->transform().position().x, 0.0f, 1e-5f);  // held: no gravity, no drift
  for (int i = 1; i <= 50; ++i) {
    // Each target is 0.1 further on and gets one step, a speed of 5 per second. The box begins 1
    // unit ahead of the front face, so the pusher reaches it on the way; at the end that face is
    // at x = 6.
    pusher->MovePosition({0.1f * static_cast<float>(i), 1, 0});
    world.time().set_timeScale(1.2f);
    Frames(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 5.0f, 1e-4f);
  EXPECT_GT(box->transform().position().x, 5.9f);  // shoved along ahead of it
  // Let go again, it starts from rest and falls.
  pusher->set_isKinematic(false);
  // Moved well away from the box, so that nothing but gravity acts on it in the next half second.
  pusher->transform().set_position({0, 10, 50});
  world.time().set_timeScale(1.0f);
  Seconds(0.5);
  EXPECT_LT(pusher->transform().position().y, 9.0f);
  EXPECT_NEAR(pusher->transform().position().z, 50.0f, 1e-3f);
}

TEST_F(Bodies, TeleportKeepsVelocityAndCentreOfMassShiftLeavesTheObjectInPlace) {
  engine::Ref<Rigidbody> box;
  Build([&](engine::World& w) { box = DynamicBox(w, "Box", {0, 100, 0}, {1, 1, 1}); });
  engine::Physics::set_gravity({0, 0, 0});
  box->set_velocity({1, 0, 0});
  Frames(3);
  box->transform().set_position({50, 100, 0});
  // Moving the centre of mass changes the point about which the body is simulated, but the object
  // itself must not jump by that offset; the check of y at 100 would show it.
  box->set_centerOfMass({0, -0.4f, 0.2f});
  const Vector3 before = box->transform().position();
  Frames(1);
  // The tolerance of 0.02 is one step of travel at speed 1, so the check holds whether or not a
  // step falls into this frame.
  EXPECT_NEAR(box->transform().position().x, before.x + 1.0f / 60.0f, 0.02f);
  EXPECT_NEAR(box->transform().position().y, 100.0f, 1e-4f);
  EXPECT_NEAR(box->velocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(box->worldCenterOfMass().y, box->transform().position().y - 0.4f, 1e-4f);
}

TEST_F(Bodies, SleepingBodyWaitsForAContact) {
  engine::Ref<Rigidbody> sleeper, ball;
  Build([&](engine::World& w) {
    Ground(w);
    sleeper = DynamicBox(w, "Sleeper", {0, 3, 0}, {1, 1, 1});
    sleeper->Sleep();  // asleep in the air, as a prop placed at rest
  });
  Seconds(1.0);
  EXPECT_TRUE(sleeper->IsSleeping());
  EXPECT_NEAR(sleeper->transform().position().y, 3.0f, 1e-5f);
  // Added to the running world. The ball has about 2.25 units to fall before it hits the sleeper,
  // well within the 3 seconds that follow.
  Build([&](engine::World& w) { ball = DynamicBox(w, "Ball", {0, 6, 0}, {0.5f, 0.5f, 0.5f}); });
  Seconds(3.0);
  EXPECT_LT(sleeper->transform().position().y, 1.0f);  // knocked awake, it fell
}

}  // namespace
