/*
 * Sends a truck's wheel, a driver on foot and a loose prop into the parked truck's zone and into
 * the water, calling the trigger callbacks directly, and repeats this under different stored
 * modes. The effects are read from the city controller: its enter button, the index of the parked
 * truck and its water filter.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/dummy_car.h"
#include "gameplay/world/level_fail.h"
#include "state/save_data.h"
#include "support/world_fixture.h"

using engine::Ref;

namespace {

// The zones route by the stored mode to the scene's controller; only the city has one here.
class CityZones : public testing_support::WorldTest {
 protected:
  Ref<game::CityController> city;
  Ref<game::DummyCar> parked;
  Ref<game::LevelFail> water;
  Ref<engine::BoxCollider> truckPart, driver, prop;
  Ref<engine::GameObject> truck;

  void SetUp() override {
    Build([&](engine::World& w) {
      city = w.CreateGameObject("CityController")->AddComponent<game::CityController>();
      city->CarEnterBtn = w.CreateGameObject("CarEnterBtn");
      city->CarEnterBtn->SetActive(false);
      // The filter serves as the sign of a failed city: it starts off, and the water switches it
      // on.
      city->waterCharacter = city->CarEnterBtn->AddComponent<engine::ScreenFilter>();
      city->waterCharacter->set_enabled(false);
      parked = w.CreateGameObject("DummyPlayer7")->AddComponent<game::DummyCar>();
      // Any number but 0, which is what the controller's index holds before a truck is reached.
      parked->Index = 7;
      water = w.CreateGameObject("Water")->AddComponent<game::LevelFail>();
      truck = w.CreateGameObject("Truck");
      truck->set_tag("Player");
      truckPart =
          w.CreateGameObject("Wheel", &truck->transform())->AddComponent<engine::BoxCollider>();
      auto walker = w.CreateGameObject("Character");
      walker->set_tag("Character");
      driver = walker->AddComponent<engine::BoxCollider>();
      prop = w.CreateGameObject("Bin")->AddComponent<engine::BoxCollider>();
    });
  }
};

TEST_F(CityZones, OnlyTheDriverOnFootInTheCityReachesTheParkedTruck) {
  for (int mode : {0, 1, 2, 3}) {
    game::SaveData::CurrentMode = mode;
    for (engine::Collider* who : {static_cast<engine::Collider*>(truckPart.get()),
                                  static_cast<engine::Collider*>(prop.get())}) {
      parked->OnTriggerEnter(*who);
      EXPECT_FALSE(city->CarEnterBtn->activeSelf()) << mode;
    }
    parked->OnTriggerEnter(*driver);
    EXPECT_EQ(city->CarEnterBtn->activeSelf(), mode == 3) << mode;
    EXPECT_EQ(city->DummyCarIndex, mode == 3 ? 7 : 0) << mode;
    // Leaving hides the button, but the index is put back by hand so that the next mode starts
    // from 0.
    parked->OnTriggerExit(*driver);
    EXPECT_FALSE(city->CarEnterBtn->activeSelf());
    city->DummyCarIndex = 0;
  }
}

TEST_F(CityZones, TheWaterFailsTheCityForTheTruckByItsRootAndForTheDriver) {
  struct Case {
    int mode;
    engine::Collider* who;
    bool fails;
  };
  // The mode 1 rows use the same colliders that fail the city in mode 3, so only the mode can make
  // the difference.
  for (const Case& c :
       {Case{3, truckPart.get(), true}, Case{3, driver.get(), true}, Case{3, prop.get(), false},
        Case{1, truckPart.get(), false}, Case{1, driver.get(), false}}) {
    SCOPED_TRACE(c.mode);
    game::SaveData::CurrentMode = c.mode;
    // Switched off before each case, since an earlier one may have left it on.
    city->waterCharacter->set_enabled(false);
    water->OnTriggerEnter(*c.who);
    EXPECT_EQ(city->waterCharacter->enabled(), c.fails) << c.who->name();
  }
}

}  // namespace
