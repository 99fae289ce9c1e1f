#include <gtest/gtest.h>

#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/fuel_tank.h"
#include "support/city_game.h"

namespace {

class FuelInCity : public testing_support::CityGame {};

// In the real city a dry tank slows play, then freezes it behind the refill panel.
TEST_F(FuelInCity, ADryTankEndsBehindTheRefillPanel) {
  Play();
  game::PhoneMission::Instance->IsAcceptActive = false;
  GetIn(0);
  ASSERT_TRUE(city().fuelTank);
  game::FuelTank& tank = *city().fuelTank;
  tank.SetCurrentFuel(0.2f);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(tank.currentFuel, 0.0f);
  const double from = world.time().realtimeSinceStartup();
  while (!tank.FuelRefillPanel->activeInHierarchy() &&
         world.time().realtimeSinceStartup() - from < 10.0)
    Frames(1);
  EXPECT_TRUE(tank.FuelRefillPanel->activeInHierarchy());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.0f);
}

}  // namespace
