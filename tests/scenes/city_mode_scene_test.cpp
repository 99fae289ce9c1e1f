/*
 * Plays the city mode as its driver would, walking and pressing buttons, then reads the outcome
 * from the scene's objects, the saved preferences and the event log. Both tests begin with Play(),
 * which leaves the driver on foot; a truck is entered by its button or by GetIn(). An input is a
 * field that stays set until it is cleared, so the tests set it, let simulated time run with
 * Seconds(), and clear it before they judge the result.
 */
#include <gtest/gtest.h>

#include "gameplay/vehicle/truck_engine_sound.h"
#include "platform/character/third_person_character.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_camera.h"
#include "scenes/city_streets.h"
#include "support/city_game.h"

using game::scenes::CityMap;
using testing_support::Tap;

namespace {

class CityMode : public testing_support::CityGame {
 protected:
  // The input is held for the whole time and then zeroed; otherwise the character would go on
  // walking during later taps and frames.
  void Walk(float x, float y, double seconds) {
    auto walker = city().Character->GetComponent<character::ThirdPersonCharacter>();
    walker->moveInput = {x, y};
    Seconds(seconds);
    walker->moveInput = {0, 0};
  }
};

TEST_F(CityMode, TheDriverWalksIntoHisTrucksZoneGetsInAndOutAndWalksIntoTheHarbour) {
  Play();
  EXPECT_FALSE(Shown(city().CarEnterBtn));
  // Counted in seconds of walking, the three walks end at -0.8, +0.7 and -0.5 from the start, so
  // the zone is entered, left and entered again.
  Walk(-1, 0, 0.8);
  ASSERT_TRUE(Shown(city().CarEnterBtn));
  Walk(1, 0, 1.5);
  EXPECT_FALSE(Shown(city().CarEnterBtn));
  Walk(-1, 0, 1.2);
  ASSERT_TRUE(Tap(world, "CarEnterBtn"));
  Frames(1);
  ASSERT_TRUE(city().Korv_Player);
  EXPECT_FALSE(Shown(city().CarEnterBtn));
  ASSERT_TRUE(Tap(world, "CarExitBtn"));
  Frames(1);
  // Out on the quay side of the truck: west, past the edge, into the water.
  Walk(-0.6f, -1, 4.0);
  Seconds(3.1);
  EXPECT_TRUE(Shown(city().Fail_Panel));
  EXPECT_TRUE(EventLogged("ZR_CityFellInWater"));
  ASSERT_TRUE(Tap(world, "Fail_Panel/HomeBtn"));
}

TEST_F(CityMode, ReversingIntoTheWallBehindTheStartCostsAHealthPointAndFitsTheChaseCamera) {
  Play();
  GetIn(0);
  auto truck = city().Korv_Player->GetComponent<vehicle::CarController>();
  // The truck's own framing and the chase rig's listener for its engine sound.
  auto rig = city().Korv_Camera->GetComponent<vehicle::VehicleCamera>();
  EXPECT_EQ(rig->chaseHeight, 2.42f);
  auto sound = city().Korv_Player->GetComponent<game::TruckEngineSound>();
  ASSERT_TRUE(sound->audioListener);
  EXPECT_EQ(sound->audioListener->name(), "Camera");
  city().Brake->isPressing = true;
  Seconds(8.0);
  city().Brake->isPressing = false;
  // More than 10 m of reversing shows that the truck really travelled before its damage is judged.
  EXPECT_LT(truck->transform().position().z, CityMap::kSpawn.z - 10.0f);
  // The default of 0 differs from the expected 7, so a record that was not written fails here too.
  EXPECT_EQ(prefs().GetInt("DamageSet0Truck1(Clone)", 0), 7);
  EXPECT_EQ(Health(), 7);
}

}  // namespace
