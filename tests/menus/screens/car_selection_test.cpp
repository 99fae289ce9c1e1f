/*
 * Checks the showroom where the player pages through trucks, buys one, takes one for a test drive
 * or picks one to play. Each test sets up stored data, opens a screen built in code, calls its
 * handlers directly and compares short strings that sum up what is on show. Ownership is stored
 * under the truck's id while the chosen truck is stored as a position in the list, and the tests
 * keep the two apart. A test may open the screen several times, with saved data carrying over from
 * one visit to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/widgets.h"
#include "menus/rewards/update_coins.h"
#include "menus/screens/car_selection.h"
#include "menus/screens/selection_fixture.h"
#include "services/ads_manager.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/sound_manager.h"
#include "support/ui_driver.h"

namespace {

using engine::GameObject;
using engine::Ref;
using game::CarSelection;
using game::GameManager;
using game::SaveData;

// One row of showroom data. The health figure is the one the Handling bar displays, as the fill
// test shows.
struct Truck {
  int id, speed, health, acceleration, nitro, price;
};
// Ids out of showroom order, so a key made from the position instead of the id shows.
const Truck kTrucks[] = {
    {7, 40, 30, 20, 10, 0}, {3, 50, 60, 70, 80, 900}, {5, 90, 80, 100, 60, 4000}};

// Builds the screen with its widgets and trucks, and turns its state into strings so that one
// comparison covers the models, the buttons and the price together.
class CarSelectionTest : public testing_support::SelectionTest {
 protected:
  // Opens a new screen and points the screen field at it, so a reference kept from an earlier
  // visit is out of date. Stored values must be in place before the call if the screen is to see
  // them as it starts.
  void Visit(bool firstLocked = false, int current = 0) {
    Open([=, this](engine::World& w) {
      screen = w.CreateGameObject("CarSelection")->AddComponent<CarSelection>();
      screen->current = current;
      auto& ui = screen->Selection_UI;
      auto bar = [&](const char* name) {
        auto image = w.CreateGameObject(name)->AddComponent<engine::Image>();
        // Half full is a value no test expects, so a bar that reads 0 after opening was emptied by
        // the screen.
        image->set_fillAmount(0.5f);
        return image;
      };
      ui.Speed_Bar = bar("Speed_Bar");
      ui.Handling_Bar = bar("Handling_Bar");
      ui.Acceleration_Bar = bar("Acceleration_Bar");
      ui.Nitro_Bar = bar("Nitro_Bar");
      ui.PlayBtn = w.CreateGameObject("PlayBtn")->AddComponent<engine::Button>();
      ui.NextBtn = w.CreateGameObject("NextBtn");
      ui.backBtn = w.CreateGameObject("backBtn");
      ui.BuyButton = w.CreateGameObject("BuyButton");
      ui.playerPrice = w.CreateGameObject("playerPrice")->AddComponent<engine::Text>();
      ui.TestDriveBtn = w.CreateGameObject("TestDriveBtn");
      screen->InsufficentCoins = w.CreateGameObject("InsufficentCoins");
      screen->InsufficentCoins->SetActive(false);
      screen->BusyParticle = w.CreateGameObject("BusyParticle");
      for (const Truck& t : kTrucks) {
        game::PlayerAttributes p;
        p.playerID = t.id;
        p.PlayerObject = w.CreateGameObject("Truck" + std::to_string(t.id));
        p.Speed = t.speed;
        p.Health = t.health;
        p.Acceleration = t.acceleration;
        p.Nitro = t.nitro;
        p.CoinsPrice = t.price;
        // Every truck starts locked in the scene, so an unlocked one further down the list can
        // only come from the store. The first gets its lock from the caller just after the loop.
        p.Locked = true;
        screen->Players.push_back(p);
      }
      screen->Players[0].Locked = firstLocked;
      auto coins = w.CreateGameObject("UpdateCoins")->AddComponent<game::UpdateCoins>();
      coins->coinsTexts.push_back(w.CreateGameObject("coinsText")->AddComponent<engine::Text>());
    });
  }
  // What the screen offers for the shown truck: models shown, buttons up, price.
  std::string Offer() const {
    const auto& ui = screen->Selection_UI;
    std::string s;
    for (const auto& p : screen->Players)
      if (p.PlayerObject->activeSelf()) s += p.PlayerObject->name() + " ";
    s += ui.playerPrice->text();
    auto add = [&](const Ref<GameObject>& go, const char* name) {
      if (go->activeSelf()) s += std::string(" ") + name;
    };
    add(Ref<GameObject>(&ui.PlayBtn->gameObject()), "play");
    add(ui.BuyButton, "buy");
    add(ui.TestDriveBtn, "test");
    add(ui.backBtn, "<");
    add(ui.NextBtn, ">");
    return s;
  }
  // Gives the four bars as whole percentages in the order speed, handling, acceleration, nitro.
  // Adding 0.5 before the cast rounds to the nearest number, so a fill stored as 0.0699 reads 7
  // and not 6.
  std::string Fills() const {
    const auto& ui = screen->Selection_UI;
    std::string s;
    for (const auto& bar : {ui.Speed_Bar, ui.Handling_Bar, ui.Acceleration_Bar, ui.Nitro_Bar})
      s +=
          (s.empty() ? "" : " ") + std::to_string(static_cast<int>(bar->fillAmount() * 100 + 0.5f));
    return s;
  }
  std::string CoinsText() { return world.Find("coinsText")->GetComponent<engine::Text>()->text(); }

  Ref<CarSelection> screen;
};

TEST_F(CarSelectionTest, AFreshInstallOffersEveryTruckButTheFirstForSaleAndTheArrowsStopAtTheEnds) {
  Visit();
  // The first truck is unlocked in the scene, so it can be played at once, with neither a price to
  // pay nor a test drive, and there is nothing before it to page back to.
  EXPECT_EQ(Offer(), "Truck7 0 play >");
  EXPECT_FALSE(screen->BusyParticle->activeSelf());
  EXPECT_TRUE(BannerShown());
  EXPECT_TRUE(EventLogged("ZR_CarSelectionStarted"));
  screen->Next();
  EXPECT_EQ(Offer(), "Truck3 900 buy test < >");
  screen->Next();
  EXPECT_EQ(Offer(), "Truck5 4000 buy test <");
  screen->Previous();
  screen->Previous();
  EXPECT_EQ(Offer(), "Truck7 0 play >");
}

TEST_F(CarSelectionTest, OnlyTheExactWordPurchasedUnderTheTrucksIdOwnsIt) {
  // Truck3 stays for sale because its stored word begins with a small letter; the comparison is
  // case sensitive.
  prefs().SetString("UnlockedPlayer3", "purchased");
  prefs().SetString("UnlockedPlayer1", "Purchased");  // the position, not the id
  prefs().SetString("UnlockedPlayer5", "Purchased");
  Visit(false, 1);
  EXPECT_EQ(Offer(), "Truck3 900 buy test < >");
  screen->Next();
  EXPECT_EQ(Offer(), "Truck5 4000 play <");
}

TEST_F(CarSelectionTest, TheFirstTruckKeepsItsSceneLockWhateverTheStoreHolds) {
  // All four pairs of scene lock and stored word are tried. The offer follows the scene lock
  // alone, so a stored purchase does not open a first truck that the scene locks.
  for (bool locked : {false, true}) {
    for (const char* stored : {"", "Purchased"}) {
      prefs().SetString("UnlockedPlayer7", stored);
      Visit(locked);
      EXPECT_EQ(screen->Players[0].Locked, locked);
      EXPECT_EQ(Offer(), locked ? "Truck7 0 buy test >" : "Truck7 0 play >");
    }
  }
}

TEST_F(CarSelectionTest, ABalanceEqualToThePriceBuysTheTruckAndOneCoinLessShowsThePanel) {
  // One coin short of the 900 price: the purchase must leave the balance, the store and the offer
  // as they were.
  SaveData::Coins = 899;
  Visit(false, 1);
  screen->BuyPlayer();
  EXPECT_TRUE(screen->InsufficentCoins->activeSelf());
  EXPECT_FALSE(screen->BusyParticle->activeSelf());
  EXPECT_EQ(SaveData::Coins.Get(), 899);
  EXPECT_FALSE(prefs().HasKey("UnlockedPlayer3"));
  EXPECT_EQ(Offer(), "Truck3 900 buy test < >");

  // The panel is hidden by hand so that the check after the second attempt shows whether that
  // attempt raised it.
  screen->InsufficentCoins->SetActive(false);
  SaveData::Coins = 900;
  screen->BuyPlayer();
  EXPECT_FALSE(screen->InsufficentCoins->activeSelf());
  EXPECT_TRUE(screen->BusyParticle->activeSelf());
  // 900 - 900 leaves 0, and the on-screen text must follow the saved balance without another
  // visit.
  EXPECT_EQ(SaveData::Coins.Get(), 0);
  EXPECT_EQ(CoinsText(), "0");
  EXPECT_EQ(prefs().GetString("UnlockedPlayer3"), "Purchased");
  EXPECT_EQ(Offer(), "Truck3 900 play < >");

  // Owned in every later run.
  Visit(false, 1);
  EXPECT_EQ(Offer(), "Truck3 900 play < >");
}

TEST_F(CarSelectionTest, TheVideoUnlockOwnsTheShownTruckWithoutTouchingCoins) {
  // Ten coins are far below the 4000 price, so ownership here cannot come from a normal purchase.
  SaveData::Coins = 10;
  Visit(false, 2);
  screen->buyWithWatchVideo();
  EXPECT_EQ(prefs().GetString("UnlockedPlayer5"), "Purchased");
  EXPECT_EQ(SaveData::Coins.Get(), 10);
  EXPECT_EQ(Offer(), "Truck5 4000 play <");
}

TEST_F(CarSelectionTest, TheBarsFillOneAfterAnotherAndRestartFromEmptyOnEveryPage) {
  Visit();
  EXPECT_EQ(Fills(), "0 0 0 0");
  Seconds(0.3);
  // The bars run in sequence: by 0.3 seconds speed has reached its full 40 and handling 10 of its
  // 30, while the last two are still empty. By 0.5 seconds handling is full and acceleration has
  // begun.
  EXPECT_EQ(Fills(), "40 10 0 0");
  Seconds(0.2);
  EXPECT_EQ(Fills(), "40 30 7 0");
  Seconds(0.5);
  EXPECT_EQ(Fills(), "40 30 20 10");

  screen->Next();
  EXPECT_EQ(Fills(), "0 0 0 0");
  Seconds(0.1);
  screen->Next();  // paging before the fills ended
  EXPECT_EQ(Fills(), "0 0 0 0");
  Seconds(1.0);
  // These are Truck5's own figures. A fill left running from Truck3 would have disturbed them.
  EXPECT_EQ(Fills(), "90 80 100 60");
}

TEST_F(CarSelectionTest, PlayStoresThePositionOfTheShownTruckAndAsksForAnInterstitial) {
  Visit(false, 2);
  // The truck becomes owned after the screen has opened, so GetPlayerInfo is called to make the
  // screen look at it again.
  prefs().SetString("UnlockedPlayer5", "Purchased");
  screen->GetPlayerInfo();
  GameManager::_IsBack = false;
  screen->PlayBtn();
  // The stored value is the list position 2, not the id 5.
  EXPECT_EQ(SaveData::CurrentCar.Get(), 2);
  EXPECT_EQ(SaveData::FakeLoading.Get(), "ModeSelection");
  // Playing an owned truck leaves this flag alone, whereas a test drive ends with it set.
  EXPECT_FALSE(GameManager::_IsBack);
  EXPECT_TRUE(EventLogged("ZR_SelectCarNumber2"));
  EXPECT_FALSE(game::SoundManager::instance->MainMenuSource->isPlaying());
  // The scene change shows up one frame after the handler has run.
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "FakeLoading");

  // This visit shows the truck at position 0, so a CurrentCar still at 2 proves that going back
  // does not store the shown truck.
  Visit();
  screen->BackBtn();
  EXPECT_EQ(SaveData::FakeLoading.Get(), "MainMenu");
  EXPECT_EQ(SaveData::CurrentCar.Get(), 2);
}

TEST_F(CarSelectionTest, ATestDriveAfterItsVideoTakesTheLockedTruckToModeSelection) {
  Visit(false, 1);
  screen->TestDrive();
  ASSERT_TRUE(RewardPanelShown());
  EXPECT_EQ(testing_support::TextOf(world, "RewardPanelDescription"),
            "WOULD YOU LIKE TO TEST DRIVE?");
  WatchRewardedVideo();
  EXPECT_FALSE(RewardPanelShown());
  // Normal time must be running again once the question is gone, or the game would stay frozen.
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_EQ(SaveData::CurrentCar.Get(), 1);
  EXPECT_EQ(SaveData::FakeLoading.Get(), "ModeSelection");
  EXPECT_TRUE(EventLogged("ZR_TestDriveByVideoCarNumber1"));
  // The drive selects the truck for play without recording ownership.
  EXPECT_FALSE(prefs().HasKey("UnlockedPlayer3"));
  EXPECT_EQ(world.activeSceneName(), "FakeLoading");
  EXPECT_TRUE(GameManager::_IsBack);

  // Back in the showroom the player starts on the scene's truck, and the tried one is locked.
  Visit();
  EXPECT_EQ(Offer(), "Truck7 0 play >");
  screen->Next();
  EXPECT_EQ(Offer(), "Truck3 900 buy test < >");
}

TEST_F(CarSelectionTest, WithoutTheAdsManagerATestDriveOffersNothing) {
  world.Destroy(Ref<GameObject>(&game::AdsManager::instance->gameObject()));
  Frames(1);
  Visit(false, 1);
  screen->TestDrive();
  EXPECT_FALSE(RewardPanelShown());
  // The key is cleared first, so finding it afterwards would mean that ShowInterstitial had
  // written it even without a manager.
  prefs().DeleteKey("loadInterstitialAD");
  screen->ShowInterstitial();
  EXPECT_FALSE(prefs().HasKey("loadInterstitialAD"));
}

TEST_F(CarSelectionTest, AScreenWithoutTrucksOrWithItsIndexBeyondThemStaysStill) {
  Visit(false, 9);
  // An index of 9 is pulled back to the last of the three trucks, position 2.
  EXPECT_EQ(screen->current, 2);
  EXPECT_EQ(Offer(), "Truck5 4000 buy test <");
  // With the list empty there is no valid index at all, so each handler has to return before it
  // touches a truck. The log is searched because that is where an exception would be reported.
  screen->Players.clear();
  screen->Next();
  screen->BuyPlayer();
  screen->buyWithWatchVideo();
  EXPECT_FALSE(world.log().Contains("Exception"));
}

}  // namespace
