#include "scenes/tables/career_levels.h"

#include <gtest/gtest.h>

#include "scenes/level_trucks.h"
#include "scenes/tables/trucks.h"

// What players rely on in the level table, stated once.

namespace {

using game::tables::kCareerLevels;

TEST(CareerLevelTable, TheWorkedExamplesHoldAndTheFirstLevelDoubledBuysATruck) {
  EXPECT_EQ(kCareerLevels[0].goal, 5);
  EXPECT_EQ(kCareerLevels[1].goal, 3);
  EXPECT_EQ(kCareerLevels[2].goal, 3);
  EXPECT_EQ(kCareerLevels[3].reward, 250);
  // Doubled, the pay-out is five times the level's reward and the time reward of 100.
  EXPECT_GE(5 * (kCareerLevels[0].reward + 100), game::tables::kCheapestTruckPrice);
}

TEST(CareerLevelTable, EveryLaneHoldsItsObjectivesInOrderAndItsGateWellPastThem) {
  for (size_t level = 0; level < kCareerLevels.size(); ++level) {
    SCOPED_TRACE(level);
    const auto& row = kCareerLevels[level];
    ASSERT_GT(row.goal, 0);
    ASSERT_LE(row.goal, game::tables::kMostObjectives);
    float last = 0.0f;
    for (int i = 0; i < row.goal; ++i) {
      EXPECT_GT(row.objectives[i], last + 20.0f) << i;
      last = row.objectives[i];
    }
    EXPECT_EQ(row.site > 0.0f, level % 3 == 2);
    if (row.site > 0.0f) {
      EXPECT_GT(row.site, last);
      last = row.site;
    }
    EXPECT_GE(row.finish, last + game::tables::kFinishBeyondLastObjective);
    if (row.ramp > 0.0f) {
      EXPECT_LT(row.ramp + game::tables::kRampLength, row.objectives[row.goal - 1]);
    }
  }
  EXPECT_GT(kCareerLevels[0].ramp, 0.0f);  // the level with the jump
}

// A car jump's fixed impulse lifts every truck by more than a metre.
TEST(LevelTrucks, EveryTruckIsLightEnoughForTheCarJump) {
  for (const auto& row : game::tables::kTrucks) {
    const auto tuning = game::scenes::TuningFor(row);
    const float rise = 7000.0f / tuning.rig.mass;  // m/s
    EXPECT_GT(rise * rise / (2 * 9.81f), 1.0f) << row.name;
    EXPECT_LT(tuning.maxSpeed, 140.0f) << row.name;  // the gates' distance assumes it
  }
  EXPECT_EQ(game::scenes::LevelTrucks().size(), game::tables::kTrucks.size());
}

}  // namespace
