/*
 * Drives the loading screen inside a simulated game world and checks what it stores, which ads it
 * asks for and which scene it opens. The fixture runs the game to the main menu, and ChangeTo then
 * requests a screen change and stops once FakeLoading is active. From there a test advances frames
 * while the bar fills, with an ad step at 0.85 and the load of the stored target after the bar is
 * full. The target, the interstitial key and GameManager::_IsBack are shared state, so loops over
 * several changes reset or recount what the previous pass left.
 */
#include <gtest/gtest.h>

#include "engine/ui/widgets.h"
#include "menus/screens/fake_loading.h"
#include "services/ad_handler.h"
#include "services/ads_manager.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/screen_change.h"
#include "state/sound_manager.h"
#include "support/game_fixture.h"

namespace {

using game::GameManager;
using game::SaveData;
using game::SceneName;

// The screen the changes go to; a stand-in here, so the tests read only the loading screen.
constexpr SceneName kTarget = SceneName::CarSelection;

// The run as far as the main menu, then one screen change to a target.
class LoadingScreen : public testing_support::GameTest {
 protected:
  // Privacy has to be stored before StartGame, because the run would otherwise need a tap on the
  // notice to reach the menu.
  void SetUp() override {
    SaveData::Privacy = 1;
    StartGame();
    ASSERT_TRUE(RunUntilScene("MainMenu", 10.0));
    world.RegisterScene(kTarget, [](engine::World& w) { w.CreateGameObject("TargetThing"); });
  }
  // ChangeScreen takes effect at the end of a frame, so one frame must pass before the loading
  // scene is active. A failed assertion here leaves just this helper, and the calling test goes
  // on.
  void ChangeTo(SceneName target, std::optional<bool> isBack) {
    game::ChangeScreen(target, isBack);
    Frames(1);
    ASSERT_EQ(world.activeSceneName(), "FakeLoading");
  }
};

// The bar needs running time, so a scale of 0 carried over from the previous scene would keep it
// from filling. The scale is back at 1 after the first frames. The target then has to open between
// roughly 3.9 and 4.2 seconds.
TEST_F(LoadingScreen, OpensTheStoredSceneAfterFourSecondsEvenFromAFrozenScene) {
  world.time().set_timeScale(0.0f);
  ChangeTo(kTarget, std::nullopt);
  Frames(1);
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  Seconds(3.9);
  EXPECT_EQ(world.activeSceneName(), "FakeLoading");
  EXPECT_TRUE(RunUntilScene(kTarget, 0.3));
}

// The first pass leaves the key and the ad counts behind, so each pass deletes the key and
// measures calls from its own baseline. IsReady and Show both count as asking, which keeps the
// result independent of whether an ad had loaded.
TEST_F(LoadingScreen, InterstitialUnlessTheChangeAskedForNoneAndTheFlagIsCleared) {
  for (bool isBack : {false, true}) {
    prefs().DeleteKey("loadInterstitialAD");
    const int before = AdCalls("interstitial.IsReady") + AdCalls("interstitial.Show");
    ChangeTo(kTarget, isBack);
    EXPECT_EQ(GameManager::_IsBack, isBack);
    ASSERT_TRUE(RunUntilScene(kTarget, 5.0));
    EXPECT_FALSE(GameManager::_IsBack);
    const int asked = AdCalls("interstitial.IsReady") + AdCalls("interstitial.Show") - before;
    EXPECT_EQ(prefs().HasKey("loadInterstitialAD"), !isBack);
    EXPECT_EQ(asked > 0, !isBack);
  }
}

TEST_F(LoadingScreen, WithoutAdsManagerStillCompletesAndStoresTheRequestKey) {
  world.Destroy(engine::Ref<engine::GameObject>(&game::AdsManager::instance->gameObject()));
  Frames(1);
  ChangeTo(kTarget, false);
  ASSERT_TRUE(RunUntilScene(kTarget, 5.0));
  // The key is written even though no ads manager is left to act on the request.
  EXPECT_EQ(prefs().GetInt("loadInterstitialAD"), 5);
}

// The deletion does not cover every combination of set and truck: set 3 goes for truck 4 but stays
// for truck 1.
TEST_F(LoadingScreen, DeletesThePerTruckRecordsTheCityWrites) {
  const std::vector<std::string> deleted = {"FuelSet0Truck1(Clone)", "DamageSet49Truck50(Clone)",
                                            "FuelSet3Truck4(Clone)", "FuelSet5Truck1(Clone)",
                                            "DamageSet49Truck5(Clone)"};
  for (const auto& k : deleted) prefs().SetFloat(k, 20.0f);
  prefs().SetFloat("FuelSet3Truck1(Clone)", 20.0f);
  ChangeTo(kTarget, std::nullopt);
  Frames(1);
  for (const auto& k : deleted) EXPECT_FALSE(prefs().HasKey(k)) << k;
  EXPECT_TRUE(prefs().HasKey("FuelSet3Truck1(Clone)"));
}

TEST_F(LoadingScreen, AnUnknownTargetOpensTheMainMenuInsteadOfHanging) {
  for (const std::string target : {"NoSuchScene", ""}) {
    // Only a stored target can name a scene that does not exist (a key from an older build).
    ChangeTo(kTarget, std::nullopt);
    // The overwrite comes after the loading scene is active and is still honoured, so the target
    // must be read from the store after that point.
    SaveData::FakeLoading = target;
    EXPECT_TRUE(RunUntilScene("MainMenu", 5.0)) << target;
  }
  EXPECT_TRUE(Logged("does not exist; opening MainMenu instead"));
}

// A fill of 1.0 is past both thresholds before the first update, so the steps must not depend on
// seeing the bar cross them.
TEST_F(LoadingScreen, ABarThatStartsFullStillRunsItsSteps) {
  world.RegisterScene("FakeLoading", [](engine::World& w) {
    auto loading = w.CreateGameObject("FakeLoading")->AddComponent<game::FakeLoading>();
    loading->fillBar = w.CreateGameObject("fillBar")->AddComponent<engine::Image>();
    loading->fillBar->set_fillAmount(1.0f);
  });
  ChangeTo(kTarget, std::nullopt);
  EXPECT_TRUE(RunUntilScene(kTarget, 5.0));
}

TEST_F(LoadingScreen, AFrameThatJumpsPastEightyFivePercentRunsTheStepThenLoadsNextFrame) {
  ChangeTo(kTarget, std::nullopt);
  Frames(1);
  auto loading = world.FindObjectOfType<game::FakeLoading>();
  loading->fillBar->set_fillAmount(0.8f);
  world.time().set_timeScale(3.0f);  // a capped frame adds 0.25
  // The fill goes from 0.8 to 1.05 here, past 0.85 and 1 at once. The ad step takes this frame and
  // the load waits for the next, so no load is pending yet.
  world.Frame(engine::Time::kMaxFrameTime);
  EXPECT_TRUE(loading->oneTime);
  EXPECT_FALSE(world.sceneLoadPending());
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "CarSelection");
}

// The loading screen's ad step runs in the frame whose fill reaches 0.85: never at 0.84, never a
// frame late. It swaps the medium rectangle for the banner, asks for an interstitial unless the
// change asked for none, and clears the flag.
TEST_F(LoadingScreen, TheEightyFivePercentStepRunsInTheFrameThatReachesIt) {
  for (bool isBack : {false, true}) {
    ChangeTo(kTarget, isBack);
    Frames(1);
    auto loading = world.FindObjectOfType<game::FakeLoading>();
    ASSERT_TRUE(loading);
    if (!isBack) {  // so that a request shows up as a show
      ASSERT_TRUE(ads::Mediation::Of(world).interstitial().IsReady(
          game::AdHandler::Instance->mediationID->InterstitialadUnitId));
    }
    // Both counters run for the whole world, so the checks below use differences from these
    // values.
    const int hides = AdCalls("mrec.Hide");
    const int shows = AdCalls("interstitial.Show");
    bool sawJustBelow = false;
    for (float fill = loading->fillBar->fillAmount(); fill < 1.0f;) {
      Frames(1);
      fill = loading->fillBar->fillAmount();
      const bool reached = fill >= 0.85f;
      sawJustBelow = sawJustBelow || (fill >= 0.84f && !reached);
      // Checked on each frame, the equality catches a step that comes early as well as one that
      // comes late. At 0.849 oneTime must be false, at 0.851 true.
      EXPECT_EQ(loading->oneTime, reached) << "at a fill of " << fill;
      EXPECT_EQ(AdCalls("mrec.Hide") - hides, reached ? 1 : 0) << "at a fill of " << fill;
      EXPECT_EQ(AdCalls("interstitial.Show") - shows, reached && !isBack ? 1 : 0) << fill;
      EXPECT_EQ(GameManager::_IsBack, isBack && !reached) << "at a fill of " << fill;
    }
    // Guards the loop itself: without a frame between 0.84 and 0.85 the check for an early step
    // would prove little.
    EXPECT_TRUE(sawJustBelow);
    ASSERT_TRUE(RunUntilScene(kTarget, 1.0));
  }
}

// The checks before Frames(1) show what happens inside the call: the target is stored and the
// music stopped while the old scene is still active.
TEST_F(LoadingScreen, ChangeScreenStopsTheMusicStoresTheTargetAndKeepsTheCallerRunning) {
  game::SoundManager::instance->PlayMainMenuBG();
  game::ChangeScreen(kTarget, true);
  EXPECT_EQ(world.activeSceneName(), "MainMenu");  // deferred to the end of the frame
  EXPECT_EQ(SaveData::FakeLoading.Get(), "CarSelection");
  EXPECT_FALSE(game::SoundManager::instance->MainMenuSource->isPlaying());
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "FakeLoading");
}

}  // namespace

namespace {

// With fillBar unset there is no fill to measure, yet both the request key and the load must still
// come through.
TEST_F(LoadingScreen, AScreenBuiltWithoutItsBarStillLoadsItsTarget) {
  world.RegisterScene("FakeLoading", [](engine::World& w) {
    w.CreateGameObject("FakeLoading")->AddComponent<game::FakeLoading>();
  });
  ChangeTo(kTarget, false);
  EXPECT_TRUE(RunUntilScene(kTarget, 5.0));
  EXPECT_EQ(prefs().GetInt("loadInterstitialAD"), 5);
}

}  // namespace
