#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "gameplay/world/fuel_tank.h"
#include "platform/ads/behaviour.h"
#include "platform/vehicle/car_controller.h"
#include "support/city_game.h"

// The city's driving aids on the truck of slot 0, in the city scene.

namespace {

using engine::Vector3;

class CityAids : public testing_support::CityGame {
 protected:
  void Drive() {
    Play();
    GetIn(0);
  }
  engine::Rigidbody& Body() { return *city().Korv_Player->GetComponent<engine::Rigidbody>(); }
  Vector3 At() { return city().Korv_Player->transform().position(); }
};

TEST_F(CityAids, ThreeFreeJumpsThenARefillAndNoJumpWhileCooling) {
  Drive();
  const char* shown[] = {"2", "1", "AD", "3"};
  for (const char* after : shown) {
    SCOPED_TRACE(after);
    city().CarJump();
    EXPECT_EQ(city().CounterCarJump->text(), after);
    EXPECT_FALSE(city().canJump);
    city().CarJump();  // within the 4 s: nothing, no count used
    EXPECT_EQ(city().CounterCarJump->text(), after);
    Seconds(4.1);
    EXPECT_TRUE(city().canJump);
  }
  EXPECT_TRUE(EventLogged("ZR_CarJumpClick"));
}

TEST_F(CityAids, TheRampGoesAheadOfTheTruckForTenSecondsAndRefillsAfterThree) {
  Drive();
  const char* shown[] = {"2", "1", "AD", "3"};
  for (const char* after : shown) {
    SCOPED_TRACE(after);
    city().StuntSpawnBtn();
    EXPECT_EQ(city().Counter->text(), after);
    ASSERT_TRUE(Shown(city().Stunt));
    const Vector3 ramp = city().Stunt->transform().position();
    const Vector3 truck = At();
    const Vector3 ahead = city().Korv_Player->transform().forward() * 35.0f;
    EXPECT_NEAR(ramp.x, truck.x + ahead.x, 0.01f);
    EXPECT_NEAR(ramp.z, truck.z + ahead.z, 0.01f);
    Seconds(3.1);
  }
  Seconds(7.0);  // 10 s after the last press
  EXPECT_FALSE(Shown(city().Stunt));
}

TEST_F(CityAids, AResetLiftsTheTruckHoldsItBrieflyAndLocksTheButton) {
  Drive();
  Seconds(1.0);
  const Vector3 before = At();
  city().Reset();
  EXPECT_TRUE(Body().isKinematic());
  EXPECT_NEAR(At().y, before.y + 3.0f, 0.01f);
  EXPECT_NEAR(At().z, before.z + 1.0f, 0.01f);
  EXPECT_FALSE(city().ResetBtn->interactable());
  Seconds(0.3);
  EXPECT_FALSE(Body().isKinematic());
  Seconds(4.8);
  EXPECT_TRUE(city().ResetBtn->interactable());
}

// The reset's and the ramp's presses are counted apart, each asking for an ad on its 2nd and 4th.
TEST_F(CityAids, EverySecondPressOfTheResetAndOfTheRampAsksForAnInterstitial) {
  Play({.ads = true});
  GetIn(0);
  const int before = AdCalls("interstitial.Show");
  std::vector<int> asked;
  // Each press after the ad before it has closed and the next one has loaded.
  const auto press = [&](void (game::CityController::*counter)()) {
    (city().*counter)();
    asked.push_back(AdCalls("interstitial.Show") - before);
    Seconds(ads::Behaviour::kShowSeconds + ads::Behaviour::kLoadSeconds + 0.5);
  };
  for (int n = 1; n <= 4; ++n) {
    press(&game::CityController::ResetButtonAd);
    press(&game::CityController::StuntSpawnButtonAd);
  }
  EXPECT_EQ(asked, (std::vector<int>{0, 0, 1, 2, 2, 2, 3, 4}));
}

// Letting go of a wheelie while its scaling still runs leaves the wheels at their own size.
TEST_F(CityAids, AWheelieEndedEarlyPutsTheWheelsBack) {
  Drive();
  auto car = city().Korv_Player->GetComponent<vehicle::CarController>();
  city().IsWheelie(true);
  Seconds(0.2);
  city().IsWheelie(false);
  Seconds(1.0);
  for (const auto& wheel : {car->FrontLeftWheelCollider, car->FrontRightWheelCollider})
    EXPECT_EQ(wheel->transform().localScale().x, 1.0f);
  city().IsWheelie(true);
  Seconds(0.5);
  EXPECT_EQ(car->FrontLeftWheelCollider->transform().localScale().x, 2.0f);
}

TEST_F(CityAids, OnePraiseAtATimeForTwoSeconds) {
  Drive();
  city().AmazingJump();
  city().CrazyJump();  // dropped while the first shows
  EXPECT_TRUE(Shown(city().Amazing));
  EXPECT_FALSE(Shown(city().Crazy));
  Seconds(2.1);
  EXPECT_FALSE(Shown(city().Amazing));
  city().RandomJump();
  EXPECT_TRUE(city().IsInJump);
}

TEST_F(CityAids, CoinsPaidTwiceInAMomentShowThePopUpOnce) {
  Drive();
  const int before = game::SaveData::Coins;
  city().CoinCollect(10);
  Seconds(0.5);
  city().CoinCollect(10);
  EXPECT_EQ(game::SaveData::Coins - before, 20);
  EXPECT_EQ(city().coins, 20);
  EXPECT_EQ(city().Coins_Text->text(), "20");
  Seconds(1.1);
  EXPECT_FALSE(Shown(city().CoinPick));
}

// The tank drains only while a truck is driven, and keeps each truck's fuel in its record.
TEST_F(CityAids, FuelIsUsedWhileDrivingAndKeptPerTruck) {
  Play();
  auto& tank = *city().fuelTank;
  Seconds(10.0);
  EXPECT_EQ(tank.currentFuel, 100.0f);  // on foot
  GetIn(0);
  Seconds(10.0);
  EXPECT_NEAR(tank.currentFuel, 95.0f, 0.1f);
  const std::string key = "FuelSet0" + city().Korv_Player->name();
  EXPECT_EQ(prefs().GetFloat(key, 0.0f), tank.currentFuel);
  city().CarExit();
  Seconds(10.0);
  EXPECT_EQ(prefs().GetFloat(key, 0.0f), tank.currentFuel);
  prefs().SetFloat(key, 1e30f);  // no tank's level
  GetIn(0);
  EXPECT_NEAR(tank.currentFuel, 100.0f, 0.1f);
  // Another truck drains into its own record; the first one's stays as it was left.
  Seconds(10.0);
  const float left = prefs().GetFloat(key, 0.0f);
  city().CarExit();
  GetIn(1);
  Seconds(10.0);
  const std::string other = "FuelSet1" + city().Korv_Player->name();
  EXPECT_EQ(prefs().GetFloat(other, 0.0f), tank.currentFuel);
  EXPECT_NEAR(tank.currentFuel, 95.0f, 0.1f);
  EXPECT_EQ(prefs().GetFloat(key, 0.0f), left);
}

TEST_F(CityAids, ADryTankHoldsTheTruckAndTheVideoRefillHealsALowOne) {
  const struct { int health, after; } cases[] = {{2, 5}, {4, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.health);
    Drive();
    auto& tank = *city().fuelTank;
    city().Korv_Player->GetComponent<game::PlayerStats>()->CurrentHealth = c.health;
    tank.SetCurrentFuel(0.0f);
    Seconds(10.5);
    EXPECT_TRUE(Shown(tank.FuelRefillPanel));
    EXPECT_TRUE(Shown(tank.FuelFillBtn));
    EXPECT_TRUE(Body().isKinematic());
    tank.RefillFuelByVideo();
    EXPECT_FALSE(Body().isKinematic());
    EXPECT_EQ(Health(), c.after);
    EXPECT_EQ(tank.currentFuel, 100.0f);
  }
}

}  // namespace
