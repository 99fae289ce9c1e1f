/*
 * Checks the mode selection screen by calling its handlers directly on a small scene that the test
 * builds. Visit opens a new screen over the same store, so whatever one visit or handler stored
 * decides what the next one highlights. The handlers store a mode, set the highlights and request
 * a screen change, which takes effect a frame later.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_listener.h"
#include "menus/screens/mode_selection.h"
#include "menus/screens/selection_fixture.h"
#include "services/ads_manager.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/sound_manager.h"

namespace {

using game::GameManager;
using game::ModeSelection;
using game::SaveData;

class ModeSelectionTest : public testing_support::SelectionTest {
 protected:
  // The screen with both highlights shown, as a scene might leave them.
  void Visit() {
    // Both highlights start active, so a "-" in Highlights means that the screen switched it off.
    Open([this](engine::World& w) {
      screen = w.CreateGameObject("ModeSelection")->AddComponent<ModeSelection>();
      screen->CareerHighlighter = w.CreateGameObject("CareerHighlighter");
      screen->OpenWorldHighlighter = w.CreateGameObject("OpenWorldHighlighter");
    });
  }
  std::string Highlights() const {
    return std::string(screen->CareerHighlighter->activeSelf() ? "career" : "-") + "/" +
           (screen->OpenWorldHighlighter->activeSelf() ? "open world" : "-");
  }
  // Set by Visit and replaced on each call; it refers to the screen of the latest scene, so it
  // must not be used before the first Visit.
  engine::Ref<ModeSelection> screen;
};

// Mode 0 is stored both times, yet the first visit shows open world and the later one career. The
// difference is the stored "K", which the first visit sets to 1.
TEST_F(ModeSelectionTest, FirstVisitHighlightsOpenWorldThenTheStoredModeLeadsWithMenuMusic) {
  SaveData::CurrentMode = 0;
  Visit();
  EXPECT_EQ(Highlights(), "-/open world");
  EXPECT_EQ(prefs().GetInt("K"), 1);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_TRUE(game::SoundManager::instance->MainMenuSource->isPlaying());
  EXPECT_TRUE(MrecShown());
  EXPECT_TRUE(EventLogged("ZR_ModeSelectionStarted"));

  struct Case {
    int mode;
    const char* highlights;
  };
  // An unknown mode leaves both as the scene has them.
  for (const Case c : {Case{0, "career/-"}, Case{1, "-/open world"}, Case{2, "-/-"},
                       Case{3, "-/open world"}, Case{7, "career/open world"}}) {
    SaveData::CurrentMode = c.mode;
    Visit();
    EXPECT_EQ(Highlights(), c.highlights) << "mode " << c.mode;
  }
}

TEST_F(ModeSelectionTest, EveryButtonStoresItsModeAndLeavesWithoutAnInterstitial) {
  struct Case {
    void (ModeSelection::*handler)();
    const char* highlights;
    int mode;
    const char* target;
  };
  // City shares the open world highlight although it stores 3, and stunt stores 2 and lights
  // neither.
  const Case cases[] = {
      {&ModeSelection::CareerModeSelect, "career/-", 0, "LevelSelection"},
      {&ModeSelection::StuntModeSelect, "-/-", 2, "LevelSelection"},
      {&ModeSelection::OpenWorldModeSelect, "-/open world", 1, "OpenWorldMode"},
      {&ModeSelection::CityModeSelect, "-/open world", 3, "CityMode"},
      // Back to the trucks stores open world even for a player who came in career mode.
      {&ModeSelection::BackBtn, "-/open world", 1, "CarSelection"},
  };
  for (const Case& c : cases) {
    // Mode and flag are reset for each case, so a value seen afterwards comes from this handler
    // and not from the one before.
    SaveData::CurrentMode = 0;
    Visit();
    GameManager::_IsBack = false;
    (*screen.*c.handler)();
    EXPECT_EQ(Highlights(), c.highlights) << c.target;
    EXPECT_EQ(SaveData::CurrentMode.Get(), c.mode) << c.target;
    EXPECT_EQ(SaveData::FakeLoading.Get(), c.target);
    EXPECT_TRUE(GameManager::_IsBack);
    EXPECT_FALSE(game::SoundManager::instance->MainMenuSource->isPlaying());
    // This frame replaces the scene, so everything read through screen has to be checked above it.
    Frames(1);
    EXPECT_EQ(world.activeSceneName(), "FakeLoading") << c.target;
  }
}

TEST_F(ModeSelectionTest, StuntChosenThenBackFromLevelSelectionHighlightsNeither) {
  // Without this the visit after the stunt choice would not be the case under test if the
  // first-visit rule applied to it.
  prefs().SetInt("K", 1);
  Visit();
  screen->StuntModeSelect();
  Visit();
  EXPECT_EQ(Highlights(), "-/-");
}

TEST_F(ModeSelectionTest, AdButtonsReachTheHandlerOnlyWhenTheAdsManagerIsThere) {
  Visit();
  Seconds(2.0);  // the banner and an interstitial have loaded
  screen->HideBB();
  EXPECT_TRUE(BannerShown());
  EXPECT_FALSE(MrecShown());
  screen->ShowBigBanner();
  EXPECT_TRUE(MrecShown());
  prefs().DeleteKey("loadInterstitialAD");
  screen->ShowInterstitial();
  EXPECT_EQ(AdCalls("interstitial.Show"), 1);
  EXPECT_EQ(prefs().GetInt("loadInterstitialAD"), 5);

  world.Destroy(engine::Ref<engine::GameObject>(&game::AdsManager::instance->gameObject()));
  Frames(1);
  prefs().DeleteKey("loadInterstitialAD");
  screen->HideBB();
  // The medium rectangle was put back by ShowBigBanner, so it stays visible when HideBB does
  // nothing without the manager.
  EXPECT_TRUE(MrecShown());
  screen->ShowInterstitial();
  EXPECT_FALSE(prefs().HasKey("loadInterstitialAD"));
}

}  // namespace
