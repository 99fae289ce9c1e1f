/*
 * Checks that the parked truck's zone and the water reach the right controller when a career and a
 * city controller exist side by side. Each test stores a mode, calls a trigger callback with a
 * wheel, a driver or a prop, and reads the result from the controllers' buttons, panel and filter.
 * Looking at both controllers matters: it shows that the one meant was reached and that the other
 * was left alone.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "gameplay/modes/career_controller.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/dummy_car.h"
#include "gameplay/world/level_fail.h"
#include "state/save_data.h"
#include "support/world_fixture.h"

using engine::Ref;

namespace {

// The zones route by the stored mode to the scene's controller: the career's in career and
// stunt levels, the city's in the city. Both stand here, as neither starts.
class ZonesByMode : public testing_support::WorldTest {
 protected:
  Ref<game::CareerController> career;
  Ref<game::CityController> city;
  Ref<game::DummyCar> parked;
  Ref<game::LevelFail> water;
  Ref<engine::BoxCollider> truckPart, driver, prop;
  Ref<engine::GameObject> truck;

  void SetUp() override {
    Build([&](engine::World& w) {
      career = w.CreateGameObject("CareerController")->AddComponent<game::CareerController>();
      // Switched off so that it never starts; the zones can still reach it and use the objects
      // assigned below.
      career->set_enabled(false);
      career->CarEnterBtn = w.CreateGameObject("CareerCarEnterBtn");
      career->CarEnterBtn->SetActive(false);
      career->Fail_Panel = w.CreateGameObject("Fail_Panel");
      career->Fail_Panel->SetActive(false);
      career->CharacterSpawnPos = w.CreateGameObject("CharacterSpawnPos");
      // Far from where the water test puts the driver, so a return to this point cannot be
      // mistaken for standing still.
      career->CharacterSpawnPos->transform().set_position({0, 0, -40});
      city = w.CreateGameObject("CityController")->AddComponent<game::CityController>();
      city->CarEnterBtn = w.CreateGameObject("CarEnterBtn");
      city->CarEnterBtn->SetActive(false);
      city->waterCharacter = city->CarEnterBtn->AddComponent<engine::ScreenFilter>();
      city->waterCharacter->set_enabled(false);
      parked = w.CreateGameObject("DummyPlayer7")->AddComponent<game::DummyCar>();
      parked->Index = 7;
      water = w.CreateGameObject("Water")->AddComponent<game::LevelFail>();
      truck = w.CreateGameObject("Truck");
      truck->set_tag("Player");
      // Left untagged, so the water has to look at the wheel's root to find the "Player" tag.
      truckPart =
          w.CreateGameObject("Wheel", &truck->transform())->AddComponent<engine::BoxCollider>();
      auto walker = w.CreateGameObject("Character");
      walker->set_tag("Character");
      driver = walker->AddComponent<engine::BoxCollider>();
      // The same object the driver's collider sits on; the career controller moves it back to the
      // spawn point.
      career->Character = walker;
      prop = w.CreateGameObject("Bin")->AddComponent<engine::BoxCollider>();
    });
  }
};

TEST_F(ZonesByMode, OnlyTheDriverOnFootReachesTheParkedTruckAndNotInTheOpenWorld) {
  for (int mode : {0, 1, 2, 3}) {
    game::SaveData::CurrentMode = mode;
    // Mode 1 is in neither group, so there both buttons must stay hidden even for the driver.
    const bool inCity = mode == 3, inLevel = mode == 0 || mode == 2;
    for (engine::Collider* who : {static_cast<engine::Collider*>(truckPart.get()),
                                  static_cast<engine::Collider*>(prop.get())}) {
      parked->OnTriggerEnter(*who);
      EXPECT_FALSE(city->CarEnterBtn->activeSelf() || career->CarEnterBtn->activeSelf()) << mode;
    }
    parked->OnTriggerEnter(*driver);
    EXPECT_EQ(city->CarEnterBtn->activeSelf(), inCity) << mode;
    EXPECT_EQ(career->CarEnterBtn->activeSelf(), inLevel) << mode;
    EXPECT_EQ(city->DummyCarIndex, inCity ? 7 : 0) << mode;
    parked->OnTriggerExit(*driver);
    EXPECT_FALSE(city->CarEnterBtn->activeSelf() || career->CarEnterBtn->activeSelf());
    // Leaving the zone is only checked to hide the buttons, so the index is cleared here to give
    // each mode the same start.
    city->DummyCarIndex = 0;
  }
}

TEST_F(ZonesByMode, InALevelTheWaterFailsTheTruckAndPutsTheDriverBack) {
  for (int mode : {0, 2}) {
    SCOPED_TRACE(mode);
    game::SaveData::CurrentMode = mode;
    // Set again for each mode, because the mode before left the driver at the spawn point.
    driver->transform().set_position({5, 0, 5});
    // The driver goes in before the truck, while the panel is still hidden. This shows that in a
    // level a driver in the water is only moved and does not fail the level.
    water->OnTriggerEnter(*driver);
    EXPECT_EQ(driver->transform().position(), engine::Vector3(0, 0, -40));
    EXPECT_FALSE(career->Fail_Panel->activeSelf());
    EXPECT_FALSE(city->waterCharacter->enabled());
    water->OnTriggerEnter(*truckPart);
    EXPECT_TRUE(career->Fail_Panel->activeSelf());
    // Hidden again, or the next mode would find the panel already open when the driver goes in.
    career->Fail_Panel->SetActive(false);
  }
}

TEST_F(ZonesByMode, TheWaterFailsTheCityForTheTruckByItsRootAndForTheDriver) {
  struct Case {
    int mode;
    engine::Collider* who;
    bool fails;
  };
  // Mode 3 fails for the wheel and the driver but not for the prop; in mode 1 neither of the first
  // two has any effect on the city.
  for (const Case& c :
       {Case{3, truckPart.get(), true}, Case{3, driver.get(), true}, Case{3, prop.get(), false},
        Case{1, truckPart.get(), false}, Case{1, driver.get(), false}}) {
    SCOPED_TRACE(c.mode);
    game::SaveData::CurrentMode = c.mode;
    // Each case starts with the filter off, so an earlier failure cannot pass for a new one.
    city->waterCharacter->set_enabled(false);
    water->OnTriggerEnter(*c.who);
    EXPECT_EQ(city->waterCharacter->enabled(), c.fails) << c.who->name();
  }
}

}  // namespace
