/*
 * Plays the city scene and puts the driver in the truck before each test, so every check runs on a
 * live player truck reached through `city().Korv_Player`. The helpers call the add-ons' own
 * methods directly, while `Seconds` lets the scene run wherever a flight or a cool-down needs time
 * to pass.
 */
#include <gtest/gtest.h>

#include "engine/physics/collision.h"
#include "gameplay/vehicle/camera_config.h"
#include "gameplay/vehicle/player_damage.h"
#include "gameplay/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "support/city_game.h"

// The truck add-ons' city steps, in the city scene: the brake holds the drag, a flight hides
// the way out and the ramp button, hard knocks take health, and the chase rig is framed by the
// truck that was switched on last.

namespace {

using engine::Ref;

class CityTruckAddOns : public testing_support::CityGame {
 protected:
  void SetUp() override {
    Play();
    GetIn(0);
  }
  Ref<game::VehicleController> Add() {
    return city().Korv_Player->GetComponent<game::VehicleController>();
  }
  // Resets the drag to 1 first, so calls do not build on each other. No frame runs between the 50
  // calls: a result below 0.5 means the easing worked, exactly 1 that it was held back.
  float DragAfterEasing() {
    auto vc = Add();
    vc->Rigidbody->set_drag(1.0f);
    for (int i = 0; i < 50; ++i) vc->SmoothDragTransition(0.1f);
    return vc->Rigidbody->drag();
  }
  void Knock(float speed) {
    engine::Collision c;
    c.gameObject = world.Find("Wall");
    c.relativeVelocity = {0, 0, speed};
    city().Korv_Player->GetComponent<game::PlayerDamage>()->OnCollisionEnter(c);
  }
};

TEST_F(CityTruckAddOns, TheBrakeHeldKeepsTheDrag) {
  EXPECT_LT(DragAfterEasing(), 0.5f);
  city().Brake->isPressing = true;
  EXPECT_FLOAT_EQ(DragAfterEasing(), 1.0f);
}

TEST_F(CityTruckAddOns, AFlightHidesTheWayOutAndTheRampButtonUntilTheTruckLands) {
  Seconds(0.5);
  EXPECT_TRUE(Shown(city().CarExitBtn) && Shown(city().StuntSpawn));
  auto& t = city().Korv_Player->transform();
  t.set_position(t.position() + engine::Vector3(0, 12, 0));
  Seconds(0.1);
  EXPECT_FALSE(city().CarExitBtn->activeSelf() || city().StuntSpawn->activeSelf());
  Seconds(3.0);
  EXPECT_TRUE(Shown(city().CarExitBtn) && Shown(city().StuntSpawn));
}

TEST_F(CityTruckAddOns, AKnockAboveARelativeSpeedOfThreeTakesAPointAtMostEveryThreeSeconds) {
  // Exactly 3 costs no health, yet the wait that follows is needed, since even this knock starts
  // the cool-down.
  Knock(3.0f);
  EXPECT_EQ(Health(), 8);
  Seconds(3.05);
  Knock(3.1f);
  EXPECT_EQ(Health(), 7);
  Knock(20.0f);  // cooling down
  EXPECT_EQ(Health(), 7);
  Seconds(3.05);
  Knock(20.0f);
  EXPECT_EQ(Health(), 6);
}

TEST_F(CityTruckAddOns, EachTruckSwitchedOnFramesTheChaseRig) {
  auto rig = city().Korv_Camera->GetComponent<vehicle::VehicleCamera>();
  auto config = city().Korv_Player->GetComponent<game::CameraConfig>();
  EXPECT_FLOAT_EQ(rig->chaseHeight, config->cameraHeight);
  config->cameraDistance = 12.5f;
  // The new distance reaches the rig when the truck is switched on, so it is switched off and on
  // again after the edit.
  city().Korv_Player->SetActive(false);
  city().Korv_Player->SetActive(true);
  EXPECT_FLOAT_EQ(rig->chaseDistance, 12.5f);
}

}  // namespace
