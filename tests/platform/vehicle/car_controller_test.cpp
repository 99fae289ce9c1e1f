/*
 * Drives a rigged truck through its input fields and checks how speed, heading, wheel forces and
 * the boost gauge respond. SetUp builds the ground and a truck without player inputs, then lets it
 * settle for a second, so tests start from rest. An input keeps its value until a test changes it,
 * so later phases inherit earlier settings. The last test adds a truck with player inputs to see
 * which vehicle the scene manager reports.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "platform/vehicle/car_nos.h"
#include "platform/vehicle/scene_manager.h"
#include "platform/vehicle/truck_scene.h"
#include "support/world_fixture.h"

using engine::Ref;
using engine::Vector3;
using vehicle::CarController;

namespace {

class Car : public testing_support::WorldTest {
 protected:
  Ref<CarController> truck;
  void SetUp() override {
    Build([&](engine::World& w) {
      truck_scene::Ground(w);
      truck = truck_scene::Truck(w, {0, 0, 0}, {.playerInputs = false});
    });
    Seconds(1.0);
  }
};

TEST_F(Car, BrakeAtRestReversesAndThrottleBringsItForwardAgain) {
  truck->brakeInput = 1.0f;
  Seconds(3.0);
  EXPECT_EQ(truck->direction, -1);
  // Speed is signed: rolling backward reads as negative, and the reverse limit is therefore
  // checked as a lower bound with one unit of slack.
  EXPECT_LT(truck->speed, -10.0f);
  EXPECT_GE(truck->speed, -truck->maxReverseSpeed - 1.0f);
  EXPECT_LT(truck->transform().position().z, -3.0f);
  truck->brakeInput = 0.0f;
  truck->throttleInput = 1.0f;  // brakes the backward roll first, then pulls forward
  Seconds(1.0);
  EXPECT_EQ(truck->direction, 1);
  Seconds(2.0);
  EXPECT_GT(truck->speed, 10.0f);
}

TEST_F(Car, SteeringRightTurnsTheHeadingRight) {
  truck->throttleInput = 0.6f;
  Seconds(2.0);
  truck->steerInput = 1.0f;
  Seconds(2.0);
  const float heading = truck->transform().eulerAngles().y;
  EXPECT_GT(heading, 20.0f);
  // Where angles run from 0 to 360, a left turn of 20 degrees reads as 340 and would pass the
  // first check; this bound rejects it.
  EXPECT_LT(heading, 180.0f);
  EXPECT_GT(truck->transform().position().x, 1.0f);
  EXPECT_GT(truck->FrontLeftWheelCollider->steerAngle(), 0.0f);
  EXPECT_EQ(truck->RearLeftWheelCollider->steerAngle(), 0.0f);
}

TEST_F(Car, KilledEngineStopsPullingUntilStarted) {
  truck->throttleInput = 1.0f;
  Seconds(3.0);
  const float before = truck->speed;
  truck->KillEngine();
  Seconds(2.0);
  EXPECT_LT(truck->speed, before);
  EXPECT_EQ(truck->engineRPM, 0.0f);
  EXPECT_EQ(truck->RearLeftWheelCollider->motorForce(), 0.0f);
  truck->StartEngine();
  // Throttle has stayed at 1 throughout, so any gain from this speed comes from the restarted
  // engine.
  const float coasting = truck->speed;
  Seconds(1.0);
  EXPECT_GT(truck->speed, coasting);
}

TEST_F(Car, NosBoostsWhileTheGaugeLastsAndTheGaugeRefillsAfter) {
  auto nos = truck->GetComponent<vehicle::CarNos>();
  ASSERT_TRUE(nos);
  nos->torqueMultiplier = 50.0f;
  truck->throttleInput = 1.0f;
  truck->nosInput = 1.0f;
  Seconds(0.1);
  EXPECT_TRUE(nos->boosting());
  // Each rear wheel carries half of the engine force, and a multiplier of 50 adds 50 percent: 0.5
  // * 1.5 gives 75 percent of maxEngineForce on this wheel.
  EXPECT_NEAR(truck->RearLeftWheelCollider->motorForce(), truck->maxEngineForce / 2 * 1.5f,
              truck->maxEngineForce * 0.05f);
  Seconds(1.9);
  // Two seconds have passed since the press: 1.0 - 2 * 0.25 = 0.5.
  EXPECT_NEAR(nos->nosAmount, 0.5f, 0.02f);  // drains by a quarter a second
  Seconds(2.5);
  // Ran dry at 4 s; held on, it stays off and fills by a tenth a second.
  EXPECT_FALSE(nos->boosting());
  // At 4.5 seconds the gauge has been refilling for half a second: 0.5 * 0.1 = 0.05.
  EXPECT_NEAR(nos->nosAmount, 0.05f, 0.02f);
  // The release matters: a gauge that ran dry does not boost again while the input is still held.
  // Five seconds of refilling then give 0.05 + 0.5 = 0.55.
  truck->nosInput = 0.0f;
  Seconds(5.0);
  EXPECT_NEAR(nos->nosAmount, 0.55f, 0.02f);
  truck->nosInput = 1.0f;  // pressed again, it boosts again
  Seconds(0.1);
  EXPECT_TRUE(nos->boosting());
}

TEST_F(Car, HeldKinematicItStaysPutOnItsWheels) {
  truck->throttleInput = 1.0f;
  Seconds(1.0);
  truck->Rigid()->set_isKinematic(true);
  const Vector3 held = truck->transform().position();
  Seconds(2.0);
  // The comparison is exact because a held truck must not creep at all, even under full throttle.
  // That throttle is still set when the hold ends, so the truck pulls away without new input.
  EXPECT_EQ(truck->transform().position(), held);
  EXPECT_TRUE(truck->isGrounded);
  truck->Rigid()->set_isKinematic(false);
  Seconds(2.0);
  EXPECT_GT(truck->transform().position().z, held.z + 3.0f);
}

TEST_F(Car, ScaledFrontWheelsLiftTheFront) {
  for (auto& w : {truck->FrontLeftWheelCollider, truck->FrontRightWheelCollider})
    w->transform().set_localScale({2, 2, 2});
  Seconds(2.0);
  EXPECT_GT(truck->transform().forward().y, 0.05f);  // nose up
  EXPECT_TRUE(truck->FrontLeftWheelCollider->isGrounded());
  EXPECT_TRUE(truck->RearLeftWheelCollider->isGrounded());
}

TEST_F(Car, PlayerCarIsTheSceneManagersActiveVehicle) {
  EXPECT_FALSE(vehicle::SceneManager::activePlayerVehicle());  // no player inputs on this one
  Ref<CarController> player;
  Build([&](engine::World& w) { player = truck_scene::Truck(w, {20, 0, 0}); });
  EXPECT_EQ(vehicle::SceneManager::activePlayerVehicle(), player);
  // The active vehicle has to follow the object's active state, not just its creation: switched
  // off it is forgotten, switched on it is found again.
  player->gameObject().SetActive(false);
  EXPECT_FALSE(vehicle::SceneManager::activePlayerVehicle());
  player->gameObject().SetActive(true);
  EXPECT_EQ(vehicle::SceneManager::activePlayerVehicle(), player);
}

}  // namespace
