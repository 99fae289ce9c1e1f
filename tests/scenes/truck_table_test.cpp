/*
 * Checks the truck table itself, then the showroom filled from it. The table test walks the rows
 * once and compares each with the one before, so the order of the rows is part of what is tested.
 * The scene test starts the game, goes through the main menu to the selection screen and compares
 * its entries with the rows one by one.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/screens/car_selection.h"
#include "scenes/tables/trucks.h"
#include "state/save_data.h"
#include "support/game_fixture.h"

// The showroom is filled from the truck table; the level and city scenes read the same table, so
// the rules a player relies on are stated here once, against the rows.

namespace {

namespace tables = game::tables;

TEST(TruckTable, TheFirstTruckIsFreeAndEveryOtherIsForSaleAtAPriceRisingWithItsStats) {
  // Starting at -1 lets the first row pass the strict comparisons below although its price is 0.
  int previousPrice = -1, previousStats = -1;
  for (size_t i = 0; i < tables::kTrucks.size(); ++i) {
    const tables::TruckRow& row = tables::kTrucks[i];
    SCOPED_TRACE(row.name);
    // Identifiers count from 0 and names from 1: row 0 is "Truck1". Both follow from the position,
    // so a row cannot be moved without renumbering it.
    EXPECT_EQ(row.playerID, static_cast<int>(i));
    EXPECT_EQ(std::string(row.name), "Truck" + std::to_string(i + 1));
    EXPECT_EQ(row.locked, i != 0);
    for (int stat : {row.speed, row.handling, row.acceleration, row.nitro}) {
      EXPECT_GE(stat, 0);
      EXPECT_LE(stat, 100);
    }
    // The sum is what must rise, so a dearer truck may be worse in one stat if it gains more in
    // the others.
    const int stats = row.speed + row.handling + row.acceleration + row.nitro;
    EXPECT_GT(row.price, previousPrice);
    EXPECT_GT(stats, previousStats);
    previousPrice = row.price;
    previousStats = stats;
  }
  EXPECT_EQ(tables::kTrucks.front().price, 0);
  // The constant has to follow the second row, the first one that costs anything.
  EXPECT_EQ(tables::kTrucks[1].price, tables::kCheapestTruckPrice);
}

class TruckSelectionScene : public testing_support::GameTest {};

TEST_F(TruckSelectionScene, ShowsTheTablesTrucksInItsOrder) {
  game::SaveData::Privacy = 1;
  StartGame();
  ASSERT_TRUE(RunUntilScene("MainMenu", 10.0));
  world.LoadScene(game::SceneName::CarSelection);
  ASSERT_TRUE(RunUntilScene("CarSelection", 1.0));
  const auto& players = game::CarSelection::instance->Players;
  // An assertion, because the loop below uses one index for both lists.
  ASSERT_EQ(players.size(), tables::kTrucks.size());
  for (size_t i = 0; i < players.size(); ++i) {
    const tables::TruckRow& row = tables::kTrucks[i];
    const game::PlayerAttributes& truck = players[i];
    EXPECT_EQ(truck.playerID, row.playerID);
    EXPECT_EQ(truck.PlayerObject->name(), row.name);
    // Just the first truck is visible when the screen opens.
    EXPECT_EQ(truck.PlayerObject->activeSelf(), i == 0);
    EXPECT_EQ(truck.Speed, row.speed);
    // The screen keeps a truck's handling in its Health field.
    EXPECT_EQ(truck.Health, row.handling);
    EXPECT_EQ(truck.Acceleration, row.acceleration);
    EXPECT_EQ(truck.Nitro, row.nitro);
    EXPECT_EQ(truck.CoinsPrice, row.price);
    EXPECT_EQ(truck.Locked, row.locked);
  }
}

}  // namespace
