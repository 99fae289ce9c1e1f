/*
 * Holds the truck's handling to measured figures: the time to reach 100 from rest, and a run up a
 * ramp with a jump and a landing. Both tests build their own scene, let the springs settle and
 * then apply full throttle. They sample the truck in small steps, because the moment of reaching a
 * speed or the peak of a jump cannot be read from the final state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "platform/vehicle/truck_scene.h"
#include "support/world_fixture.h"

using engine::Vector3;
using vehicle::CarController;

namespace {

class Tuning : public testing_support::WorldTest {
 protected:
  engine::Ref<CarController> truck;
  double Drive(double seconds, float throttle) {
    truck->throttleInput = throttle;
    const double start = world.time().time();
    Seconds(seconds);
    return world.time().time() - start;
  }
};

TEST_F(Tuning, EightTonneTruckReachesHundredInAboutTenSeconds) {
  Build([&](engine::World& w) {
    truck_scene::Ground(w);
    // The ground reaches from -1000 to 1000, so starting at -500 leaves 1500 units of straight
    // run.
    truck = truck_scene::Truck(w, {0, 0, -500}, {.playerInputs = false});
  });
  Seconds(2.0);  // settle on the springs
  EXPECT_TRUE(truck->isGrounded);
  EXPECT_LT(truck->absoluteSpeed, 0.5f);
  EXPECT_FLOAT_EQ(truck->Rigid()->mass(), 8000.0f);
  truck->throttleInput = 1.0f;
  double t = 0.0;
  // The cap of 30 seconds ends the loop for a truck that never gets there, and the upper bound
  // below then fails. Time is measured to the nearest tenth.
  while (truck->speed < 100.0f && t < 30.0) {
    Seconds(0.1);
    t += 0.1;
  }
  EXPECT_GE(t, 8.5);
  EXPECT_LE(t, 11.5);
  // Straight ahead, level and on all four wheels.
  EXPECT_NEAR(truck->transform().position().x, 0.0f, 0.5f);
  EXPECT_GT(truck->transform().up().y, 0.99f);
  for (auto& w : truck->Wheels()) EXPECT_TRUE(w->isGrounded());
}

TEST_F(Tuning, ClimbsAFifteenDegreeRampLeavesItAirborneAndLandsOnItsWheels) {
  constexpr float kRampLength = 20.0f;
  constexpr float kAngle = 15.0f;
  const float rise = kRampLength * std::sin(glm::radians(kAngle));
  Build([&](engine::World& w) {
    truck_scene::Ground(w);
    auto ramp = w.CreateGameObject("Ramp");
    // Its lower edge at the ground at z = 0, rising along +z.
    const Vector3 top_centre(0, rise / 2, kRampLength / 2 * std::cos(glm::radians(kAngle)));
    const engine::Quaternion tilt = engine::Euler(-kAngle, 0, 0);
    // The negative pitch raises the +z end. Moving the centre 0.25, half the thickness, down along
    // the ramp's own normal puts the top face where it was computed: its middle at about y = 2.59
    // and z = 9.66, its far edge 5.18 high.
    ramp->transform().set_position(top_centre - tilt * Vector3(0, 0.25f, 0));
    ramp->transform().set_rotation(tilt);
    ramp->AddComponent<engine::BoxCollider>()->set_size({8, 0.5f, kRampLength});
    truck = truck_scene::Truck(w, {0, 0, -120}, {.playerInputs = false});
  });
  Seconds(1.0);
  truck->throttleInput = 1.0f;
  float top_speed_on_ramp = 0.0f, highest = 0.0f;
  int airborne_steps = 0;
  bool climbed = false;
  for (int frame = 0; frame < 60 * 14; ++frame) {
    world.Frame(1.0 / 60.0);
    const Vector3 p = truck->transform().position();
    // Asking for ground contact above a height of 1 rules out both flying over the ramp and
    // driving on flat ground beside it.
    if (p.z > 0 && p.z < kRampLength && truck->isGrounded && p.y > 1.0f) {
      climbed = true;
      top_speed_on_ramp = std::max(top_speed_on_ramp, truck->speed);
    }
    if (p.z > kRampLength && !truck->isGrounded) ++airborne_steps;
    // The peak is taken over the whole run, so it does not matter in which frame the jump tops
    // out.
    highest = std::max(highest, p.y);
  }
  EXPECT_TRUE(climbed);
  EXPECT_GT(top_speed_on_ramp, 50.0f);  // at speed
  EXPECT_GT(airborne_steps, 30);        // half a second and more off the ground
  EXPECT_GT(highest, rise + 0.5f);      // above the ramp's top edge
  // Landed and rolled on, upright, on all four wheels.
  truck->throttleInput = 0.0f;
  Seconds(3.0);
  EXPECT_GT(truck->transform().position().z, kRampLength + 20.0f);
  EXPECT_GT(truck->transform().up().y, 0.95f);
  for (auto& w : truck->Wheels()) EXPECT_TRUE(w->isGrounded()) << w->name();
  // A truck is placed with its root at y = 0 to stand on the ground, so a height near zero means
  // it has settled.
  EXPECT_NEAR(truck->transform().position().y, 0.0f, 0.3f);
}

}  // namespace
