/*
 * Enters the open world through Arrive(), which takes the chosen car, the phone's memory and the
 * mode, and checks what the finished scene offers. One test closes the objective and drives off;
 * the other compares the scenery shown at different memory sizes.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "gameplay/world/memory_settings.h"
#include "platform/vehicle/car_controller.h"
#include "support/city_game.h"

using testing_support::Tap;

namespace {

class OpenWorld : public testing_support::CityGame {};

TEST_F(OpenWorld, ClosingTheObjectiveGetsTheDriverIntoHisTruckForGood) {
  Arrive({.car = 6, .openWorld = true});
  EXPECT_FALSE(Shown(city().FakeLoading));
  ASSERT_TRUE(Tap(world, "SkipObjective"));
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  ASSERT_TRUE(city().Korv_Player);
  // Slots outnumber the truck models, which repeat: slot 5 has Truck1 again, so slot 6 has Truck2.
  EXPECT_EQ(city().Korv_Player->name(), "Truck2(Clone)");
  EXPECT_FALSE(Shown(city().Character));
  // No way out of the truck and no restart: only home.
  EXPECT_FALSE(city().CarExitBtn->GetComponent<engine::Button>());
  // The search covers inactive objects too; a restart button that was merely hidden would fail
  // this check.
  EXPECT_FALSE(world.FindIncludingInactive("RestartBtn"));
  EXPECT_TRUE(world.FindIncludingInactive("PausePanel/HomeBtn"));
  city().Gas->isPressing = true;
  Seconds(3.0);
  EXPECT_GT(city().Korv_Player->GetComponent<vehicle::CarController>()->speed, 20.0f);
}

TEST_F(OpenWorld, ASmallPhoneHidesTheCoinsAndRocksAndABigOneShowsThem) {
  // The sizes fall on either side of both limits: 3000 shows neither, 4500 the coins alone, 6000
  // coins and rocks.
  for (int memory : {3000, 4500, 6000}) {
    SCOPED_TRACE(memory);
    Arrive({.memoryMB = memory, .openWorld = true});
    auto m = world.FindObjectOfType<game::DisableObjectsBasedOnMemory>(true);
    EXPECT_EQ(m->OffroadCoins->activeSelf(), memory > 4000);
    EXPECT_EQ(m->Rocks->activeSelf(), memory > 5000);
    EXPECT_FALSE(m->_TrafficSpawner);
  }
}

}  // namespace
