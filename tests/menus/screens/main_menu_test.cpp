/*
 * Checks the main menu in a simulated world, mostly by tapping its widgets and reading the stored
 * preferences, the visible objects and the recorded ad calls. The fixture starts the game and runs
 * to the menu, where the stored profile decides between the form and the prize wheel. Revisit
 * loads the scene again over the same store, so a test can set keys first and see how the next
 * start reacts. The last test builds the manager alone, without the game around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/device.h"
#include "engine/settings.h"
#include "menus/screens/main_menu_manager.h"
#include "platform/analytics/analytics.h"
#include "services/ads_manager.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/sound_manager.h"
#include "support/game_fixture.h"
#include "support/ui_driver.h"

namespace {

using engine::FindShown;
using game::MainMenuManager;
using game::SaveData;
using testing_support::Tap;
using testing_support::TextOf;
using testing_support::TypeInto;

// The game from its first scene to the main menu, as a player who accepted the notice earlier.
class MainMenu : public testing_support::GameTest {
 protected:
  void SetUp() override {
    SaveData::Privacy = 1;
    StartGame();
    ASSERT_TRUE(RunUntilScene("MainMenu", 10.0));
  }
  // Loads the scene directly instead of going through the loading screen, so the store is as the
  // test left it when the menu starts.
  void Revisit() {
    world.LoadScene("MainMenu");
    ASSERT_TRUE(RunUntilScene("MainMenu", 1.0));
  }
  // The wheel counts as open when both its parts are on and the menu's canvas and camera are off.
  // A false result means that at least one of the four conditions fails, not that all of them do.
  bool WheelOpen() const {
    return FindShown(world, "Spin1") && world.FindIncludingInactive("Spin2")->activeSelf() &&
           !FindShown(world, "MainCanvas") && !FindShown(world, "menuCamera");
  }
  int MenuStarts() {
    int n = 0;
    for (const auto& e : analytics::Analytics::Of(world).events())
      n += e.name == "ZR_MainMenuStarted";
    return n;
  }
};

TEST_F(MainMenu, FirstVisitShowsTheProfileFormWithMusicAndNoWheel) {
  EXPECT_TRUE(FindShown(world, "Profile"));
  EXPECT_TRUE(FindShown(world, "MainCanvas"));
  EXPECT_FALSE(FindShown(world, "Spin1"));
  EXPECT_FALSE(FindShown(world, "dailyReward"));
  EXPECT_EQ(prefs().GetInt("SpinAvail"), 1);  // as the splash left it
  // The request key is stored although no interstitial has been shown, so the key records the
  // asking and not the showing.
  EXPECT_EQ(prefs().GetInt("loadInterstitialAD"), 5);
  EXPECT_EQ(AdCalls("interstitial.Show"), 0);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  const auto& music = *game::SoundManager::instance->MainMenuSource;
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.clip(), game::SoundManager::instance->MainMenuBG);
  EXPECT_EQ(MenuStarts(), 1);
}

TEST_F(MainMenu, SavingTheProfileOpensTheWheelOnceAndEveryLaterVisitOpensItWithOneSpin) {
  ASSERT_TRUE(TypeInto(world, "nameInputField", "Ann"));
  ASSERT_TRUE(Tap(world, "Save"));
  EXPECT_TRUE(WheelOpen());
  EXPECT_EQ(prefs().GetInt("OnetimeSpine"), 1);
  ASSERT_TRUE(Tap(world, "Spin1/BackBtn"));
  EXPECT_FALSE(WheelOpen());
  EXPECT_EQ(TextOf(world, "PlayerName"), "Ann");
  // OnetimeSpine is already 1 from the save, so this second call must leave the wheel closed.
  MainMenuManager::instance->OneTimeSpine();
  EXPECT_FALSE(WheelOpen());

  // Both 5 and 0 end up as 1, which shows that a visit sets the spin count and does not add to it.
  for (int unspent : {5, 0}) {
    prefs().SetInt("SpinAvail", unspent);
    Revisit();
    EXPECT_TRUE(WheelOpen());
    EXPECT_FALSE(world.FindIncludingInactive("Profile")->activeSelf());
    EXPECT_FALSE(FindShown(world, "dailyReward"));
    EXPECT_EQ(prefs().GetInt("SpinAvail"), 1);
  }
  // One start from the fixture and one from each of the two revisits.
  EXPECT_EQ(MenuStarts(), 3);
}

// No profile is saved here, so the revisit does not open the wheel by itself. That leaves the
// stored OnetimeSpine as what decides: 1 keeps the wheel closed and 0 lets the call open it.
TEST_F(MainMenu, TheOneTimeWheelStaysUsedOnLaterVisits) {
  prefs().SetInt("OnetimeSpine", 1);
  Revisit();
  MainMenuManager::instance->OneTimeSpine();
  EXPECT_FALSE(WheelOpen());
  prefs().SetInt("OnetimeSpine", 0);
  MainMenuManager::instance->OneTimeSpine();
  EXPECT_TRUE(WheelOpen());
}

// The flag, the target and the silence are checked before a frame runs, since the tap sets them at
// once while the scene changes at the end of the frame. With _IsBack set, the loading screen asks
// for no interstitial.
TEST_F(MainMenu, PlayGoesToTruckSelectionThroughTheLoadingScreenWithoutAnInterstitial) {
  ASSERT_TRUE(Tap(world, "PlayBtn"));
  EXPECT_TRUE(game::GameManager::_IsBack);
  EXPECT_EQ(SaveData::FakeLoading.Get(), "CarSelection");
  EXPECT_FALSE(game::SoundManager::instance->MainMenuSource->isPlaying());
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "FakeLoading");
}

// The addresses are looked up at each tap: the first two taps open the defaults, and the same
// buttons open the new values once the settings change. The list is compared in order.
TEST_F(MainMenu, LinksOpenTheAddressesInTheSettings) {
  auto& device = engine::Device::Of(world);
  ASSERT_TRUE(Tap(world, "PrivacyBtn"));
  ASSERT_TRUE(Tap(world, "MoreGames"));
  engine::Settings::Of(world).Set("privacy_policy_url", "https://studio.test/privacy");
  engine::Settings::Of(world).Set("store_url", "https://studio.test/store");
  ASSERT_TRUE(Tap(world, "PrivacyBtn"));
  ASSERT_TRUE(Tap(world, "MoreGames"));
  EXPECT_EQ(device.openedURLs(),
            (std::vector<std::string>{"https://example.com/truckgame/privacy",
                                      "https://example.com/truckgame/store",
                                      "https://studio.test/privacy", "https://studio.test/store"}));
}

TEST_F(MainMenu, ExitQuitsTheGame) {
  ASSERT_TRUE(Tap(world, "ExitBtn"));
  EXPECT_TRUE(world.quitting());
}

TEST_F(MainMenu, TheSettingsButtonAsksForAnInterstitialOnlyWithTheAdsManager) {
  Seconds(2.0);  // an interstitial has loaded
  // The menu's own start stored this key, so it has to go before the tap can be shown to write it.
  prefs().DeleteKey("loadInterstitialAD");
  ASSERT_TRUE(Tap(world, "SettingsBtn"));
  EXPECT_TRUE(FindShown(world, "SettingsPanel"));
  EXPECT_EQ(AdCalls("interstitial.Show"), 1);
  EXPECT_EQ(prefs().GetInt("loadInterstitialAD"), 5);

  ASSERT_TRUE(Tap(world, "SettingsPanel/CloseBtn"));
  // With the manager destroyed the same button must leave the key absent, so the request depends
  // on the manager being there.
  world.Destroy(engine::Ref<engine::GameObject>(&game::AdsManager::instance->gameObject()));
  Frames(1);
  prefs().DeleteKey("loadInterstitialAD");
  ASSERT_TRUE(Tap(world, "SettingsBtn"));
  EXPECT_FALSE(prefs().HasKey("loadInterstitialAD"));
}

TEST_F(MainMenu, ThePanelsOfLaterScreensOpenAndCloseFromTheMenu) {
  struct Panel {
    const char *open, *panel, *close;
  };
  // CloseBtn is given with its panel's name because the settings panel has a button of that name
  // too.
  const Panel panels[] = {{"DailyRewardBtn", "dailyReward", "buttonCloseWindow"},
                          {"VideoCoinsBtn", "VideoCoinsPanel", "VideoCoinsPanel/CloseBtn"}};
  const int coins = SaveData::Coins;
  for (const Panel& p : panels) {
    ASSERT_TRUE(Tap(world, p.open));
    EXPECT_TRUE(FindShown(world, p.panel)) << p.panel;
    ASSERT_TRUE(Tap(world, p.close));
    EXPECT_FALSE(FindShown(world, p.panel));
  }
  // Opening and closing the panels must neither pay nor charge coins, in the store or on the bar.
  EXPECT_EQ(SaveData::Coins.Get(), coins);
  EXPECT_EQ(TextOf(world, "CoinsBar/coinsText"), std::to_string(coins));
}

// A menu built without its panels, sound or ads still runs its whole start.
TEST(MainMenuAlone, MissingPanelsAreSkipped) {
  for (int profile : {0, 1}) {
    engine::World world;
    // Capture has to start before the scene loads, or messages from the load would be missed.
    world.log().StartCapture();
    engine::Prefs::Of(world).SetInt("Profile", profile);
    world.RegisterScene("Bare", [](engine::World& w) {
      w.CreateGameObject("MainMenuManager")->AddComponent<MainMenuManager>();
    });
    world.LoadScene("Bare");
    world.StepFrames(2);
    EXPECT_TRUE(analytics::Analytics::Of(world).Logged("ZR_MainMenuStarted")) << profile;
    EXPECT_FALSE(world.log().Contains("Exception")) << profile;
    // The expected value equals the profile flag: 0 without a profile, and 1 with one, so the spin
    // is granted even though there is no wheel to open.
    EXPECT_EQ(engine::Prefs::Of(world).GetInt("SpinAvail"), profile);
  }
}

}  // namespace
