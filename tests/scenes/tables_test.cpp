/*
 * Compares what running scenes hold or delete with the tables they are filled from. The first two
 * tests start the game, run it to a scene and then read the ad handler or the preferences; the
 * last checks a key list without starting anything. Settings are written before the start, so that
 * the splash scene finds them when it fills the handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings.h"
#include "scenes/tables/ad_units.h"
#include "scenes/tables/truck_records.h"
#include "services/ad_handler.h"
#include "state/save_data.h"
#include "state/screen_change.h"
#include "support/game_fixture.h"

// The scenes fill the game's objects from the tables in src/scenes/tables; these tests read the
// same tables to know what a scene was given, and state the values a build relies on once.

namespace {

using game::AdHandler;
namespace tables = game::tables;

class SceneTables : public testing_support::GameTest {};

TEST_F(SceneTables, TheSplashGivesTheAdHandlerTheTablesUnitsUnlessASettingNamesOthers) {
  engine::Settings::Of(world).Set("ad_unit_rewarded", "rewarded-from-settings");
  // The empty item between the two commas is dropped, so two identifiers are expected from this
  // value.
  engine::Settings::Of(world).Set("mrec_view", "m-a,,m-b");
  game::SaveData::Privacy = 1;
  StartGame();
  ASSERT_TRUE(RunUntilScene(game::SceneName::Splash, 1.0));
  const AdHandler& handler = *AdHandler::Instance;
  for (const auto& unit : tables::kMediationUnits) {
    // Building a std::string makes this a comparison of text; two plain character pointers would
    // be compared by address.
    const std::string expected =
        unit.setting == std::string("ad_unit_rewarded") ? "rewarded-from-settings" : unit.fallback;
    EXPECT_EQ((*handler.SceneAd_ID).*unit.field, expected) << unit.setting;
  }
  // No setting was given for the small banners, so both keep the lists from their table.
  EXPECT_EQ(handler.SmallBanner_1, (std::vector<std::string>{"left-view-1", "left-view-2"}));
  EXPECT_EQ(handler.SmallBanner_2, (std::vector<std::string>{"right-view-1", "right-view-2"}));
  EXPECT_EQ(handler.MediumBanner, (std::vector<std::string>{"m-a", "m-b"}));
}

TEST_F(SceneTables, AScreenChangeDeletesEveryRecordOfTheLoadingScreensListAndNoOther) {
  game::SaveData::Privacy = 1;
  StartGame();
  ASSERT_TRUE(RunUntilScene("MainMenu", 10.0));
  const std::vector<std::string> keys = tables::LoadingScreenDeletedKeys();
  EXPECT_EQ(keys.front(), "FuelSet0Truck1(Clone)");
  // 50 and 45 make 95 keys for one kind of record, and two kinds make 190. The first five slots
  // add nothing to the second group, because there both names are the same.
  EXPECT_EQ(keys.size(), 190u);  // 50 slots with "Truck" + (slot + 1), 45 with their real truck
  // Each key gets a value first, because a key that never existed would also look deleted.
  for (const std::string& key : keys) prefs().SetFloat(key, 20.0f);
  // A control record: slot 3 belongs to Truck4, so this pairing is not on the list and has to
  // survive.
  prefs().SetFloat("FuelSet3Truck1(Clone)", 20.0f);  // slot 3 parks "Truck4"
  game::ChangeScreen(game::SceneName::MainMenu);
  Frames(2);
  for (const std::string& key : keys) EXPECT_FALSE(prefs().HasKey(key)) << key;
  EXPECT_TRUE(prefs().HasKey("FuelSet3Truck1(Clone)"));
}

TEST_F(SceneTables, AnAcceptedTruckOfferDeletesTheElevenRecordsOfTheOfferedTrucks) {
  // Six fuel and five damage records make the eleven. The sixth fuel slot starts again with
  // Truck1. The comparison covers the order as well.
  EXPECT_EQ(tables::TruckOfferDeletedKeys(),
            (std::vector<std::string>{
                "FuelSet0Truck1(Clone)", "FuelSet1Truck2(Clone)", "FuelSet2Truck3(Clone)",
                "FuelSet3Truck4(Clone)", "FuelSet4Truck5(Clone)", "FuelSet5Truck1(Clone)",
                "DamageSet0Truck1(Clone)", "DamageSet1Truck2(Clone)", "DamageSet2Truck3(Clone)",
                "DamageSet3Truck4(Clone)", "DamageSet4Truck5(Clone)"}));
}

}  // namespace
