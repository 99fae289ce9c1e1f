/*
 * Checks the component that rights overturned trucks, slows them with air resistance and can move
 * their centre of mass. Each test lays the ground first, builds its trucks, attaches the component
 * afterwards and lets simulated time pass. The trucks take no player inputs, so throttle is
 * written straight to the controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "platform/vehicle/aerodynamics.h"
#include "platform/vehicle/truck_scene.h"
#include "support/world_fixture.h"

using engine::Ref;
using engine::Vector3;
using vehicle::CarController;

namespace {

// A game's extension, as the stunt block is: it notes when its hook runs.
class Extended : public vehicle::AeroDynamics {
 public:
  int steps = 0;
  // An override replaces the base body, so this one calls ApplyAirResistance explicitly.
  void OnAerodynamicsStep() override {
    ++steps;
    ApplyAirResistance();
  }
};

class Aero : public testing_support::WorldTest {
 protected:
  Ref<CarController> Truck(const Vector3& at, const engine::Quaternion& rotation) {
    Ref<CarController> truck;
    Build([&](engine::World& w) {
      truck = truck_scene::Truck(w, at, {.playerInputs = false});
      truck->transform().set_rotation(rotation);
    });
    return truck;
  }
};

TEST_F(Aero, TruckOnItsRoofIsSetUprightOnItsHeadingAfterTheResetTime) {
  Build([&](engine::World& w) { truck_scene::Ground(w); });
  auto truck = Truck({0, 3, 0}, engine::Euler(0, 40, 180));
  auto aero = truck->gameObject().AddComponent<Extended>();
  Seconds(2.0);
  EXPECT_NEAR(truck->transform().eulerAngles().z, 180.0f, 5.0f);  // landed on its roof
  // Two seconds in, the timer must be running while the truck still lies on its roof; the reset
  // has to fall within the next 2.5 seconds.
  EXPECT_GT(aero->autoResetTimer, 0.5f);
  Seconds(2.5);
  EXPECT_GT(truck->transform().up().y, 0.99f);
  EXPECT_NEAR(truck->transform().eulerAngles().y, 40.0f, 3.0f);
  EXPECT_EQ(aero->autoResetTimer, 0.0f);
  // By now 4.5 seconds have passed, so more than 200 calls means the hook runs over 44 times a
  // second.
  EXPECT_GT(aero->steps, 200);
  Seconds(2.0);
  EXPECT_TRUE(truck->isGrounded);  // back on its wheels
}

TEST_F(Aero, NoResetWhileHeldOrSwitchedOff) {
  Build([&](engine::World& w) { truck_scene::Ground(w); });
  auto held = Truck({0, 3, 0}, engine::Euler(0, 0, 180));
  auto held_aero = held->gameObject().AddComponent<vehicle::AeroDynamics>();
  auto off = Truck({20, 3, 0}, engine::Euler(0, 0, 90));
  auto off_aero = off->gameObject().AddComponent<vehicle::AeroDynamics>();
  off_aero->autoReset = false;
  Seconds(2.0);
  // The truck first gets time to land on its roof, where the timer may already be counting.
  // Turning kinematic must bring the timer back to zero, not just freeze it.
  held->Rigid()->set_isKinematic(true);
  Seconds(5.0);
  EXPECT_EQ(held_aero->autoResetTimer, 0.0f);
  EXPECT_LT(held->transform().up().y, -0.9f);
  EXPECT_LT(off->transform().up().y, 0.1f);  // still on its side
}

TEST_F(Aero, AirResistanceSlowsACoastingTruckAndTheCentreOfMassCanFollowAMarker) {
  Build([&](engine::World& w) { truck_scene::Ground(w); });
  auto plain = Truck({0, 0, 0}, engine::IdentityRotation());
  auto draggy = Truck({20, 0, 0}, engine::IdentityRotation());
  auto aero = draggy->gameObject().AddComponent<vehicle::AeroDynamics>();
  aero->airResistance = 200.0f;
  Build([&](engine::World& w) {
    aero->com = w.CreateGameObject("COM", &draggy->transform());
    // The marker is a child of the truck, so its local position is directly the centre of mass
    // expected below.
    aero->com->transform().set_localPosition({0, 0.4f, 0.5f});
  });
  aero->dynamicCOM = true;
  // Both trucks get the same full throttle, which makes the plain one the yardstick for the speed
  // lost.
  plain->throttleInput = draggy->throttleInput = 1.0f;
  Seconds(6.0);
  EXPECT_LT(draggy->speed, plain->speed - 2.0f);
  EXPECT_NEAR(draggy->Rigid()->centerOfMass().z, 0.5f, 1e-4f);
  EXPECT_NEAR(draggy->Rigid()->centerOfMass().y, 0.4f, 1e-4f);
}

}  // namespace
