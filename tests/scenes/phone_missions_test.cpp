/*
 * Checks how a comma-separated setting replaces a scene's list of mission numbers. Usable numbers
 * are kept in the order given, unusable entries are reported and dropped, and the scene's own list
 * stands when nothing usable is left or the key is not set.
 */
#include "scenes/phone_missions.h"

#include <gtest/gtest.h>

#include "engine/settings.h"
#include "scenes/tables/missions.h"
#include "support/world_fixture.h"

namespace {

class MissionNumbersSetting : public testing_support::WorldTest {};

TEST_F(MissionNumbersSetting, ReplacesTheScenesListAndLeavesOutWhatNamesNoJob) {
  const std::vector<int> scene(game::tables::kOpenWorldMissionNumbers.begin(),
                               game::tables::kOpenWorldMissionNumbers.end());
  struct Case {
    const char* value;
    std::vector<int> numbers;
    // Whether a failure that names the setting is expected.
    bool said;
  };
  // Spaces are ignored and duplicates kept. Of "3,x,12,-1,,4.5" only the 3 stays, since the rest
  // are no whole numbers from 0 to 9. "10" leaves nothing, so the scene's list returns, with a
  // report.
  for (const Case& c :
       {Case{"3", {3}, false}, Case{" 0, 9 ,9", {0, 9, 9}, false},
        Case{"3,x,12,-1,,4.5", {3}, true}, Case{"10", scene, true}, Case{"", scene, true}}) {
    SCOPED_TRACE(c.value);
    world.failures().StartCapture();
    engine::Settings::Of(world).Set("open_world_mission_numbers", c.value);
    EXPECT_EQ(game::scenes::MissionNumbers(world, "open_world_mission_numbers",
                                           game::tables::kOpenWorldMissionNumbers),
              c.numbers);
    EXPECT_EQ(Failed("open_world_mission_numbers"), c.said);
  }
}

TEST_F(MissionNumbersSetting, WithoutTheKeyTheScenesListStands) {
  EXPECT_EQ(
      game::scenes::MissionNumbers(world, "city_mission_numbers", game::tables::kCityMissionNumbers)
          .size(),
      10u);
  // A key that is not set is no failure, whereas one set to an empty value is reported.
  EXPECT_FALSE(Failed("city_mission_numbers"));
}

}  // namespace
