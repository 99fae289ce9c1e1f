/*
 * Follows the game from its first scene through the privacy notice and the splash to the main
 * menu. The stored Privacy value decides the path: at 1 the splash comes at once, otherwise the
 * notice waits for a tap and holds back the ad SDKs too. The splash then fills its bar, writes
 * launch values, asks for the app-open ad near the end and loads the menu when the bar is full. Ad
 * requests are checked by counting the calls recorded under their names.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/device.h"
#include "engine/ui/widgets.h"
#include "menus/screens/splash.h"
#include "platform/ads/banner_net.h"
#include "platform/ads/mediation.h"
#include "platform/analytics/analytics.h"
#include "services/ad_handler.h"
#include "state/save_data.h"
#include "support/game_fixture.h"
#include "support/ui_driver.h"

namespace {

using game::SaveData;

class StartupScreens : public testing_support::GameTest {};

TEST(SplashPercent, RoundsHalvesToEvenAndNeverPassesHundred) {
  // Halves go to the even neighbour: 12.5 becomes 12 while 13.5 becomes 14, and 99.5 becomes 100.
  const std::vector<std::pair<float, int>> cases = {{0.0f, 0},  {0.125f, 12},  {0.135f, 14},
                                                    {0.5f, 50}, {0.995f, 100}, {1.0f, 100}};
  for (auto [fill, percent] : cases) EXPECT_EQ(game::SplashPercent(fill), percent) << fill;
}

TEST_F(StartupScreens, FirstRunShowsTheNoticeUntilAccepted) {
  StartGame();
  EXPECT_TRUE(engine::FindShown(world, "PrivacyPanel"));
  testing_support::Tap(world, "PrivacyBtn");
  // Reading the policy opens one page and must not count as consent, so the first scene stays
  // active.
  EXPECT_EQ(engine::Device::Of(world).openedURLs().size(), 1u);
  EXPECT_EQ(world.activeSceneName(), game::SceneName::First);
  testing_support::Tap(world, "AcceptBtn");
  EXPECT_EQ(SaveData::Privacy.Get(), 1);
  EXPECT_FALSE(engine::FindShown(world, "PrivacyPanel"));
  EXPECT_TRUE(RunUntilScene("Splash", 1.0));
}

TEST_F(StartupScreens, AcceptedEarlierGoesStraightToTheSplash) {
  SaveData::Privacy = 1;
  world.LoadScene(game::SceneName::First);
  Frames(1);
  EXPECT_FALSE(engine::FindShown(world, "PrivacyPanel"));
  Frames(2);
  EXPECT_EQ(world.activeSceneName(), "Splash");
}

TEST_F(StartupScreens, SplashAppliesLaunchValuesEveryRunAndSwitchesTheLogOff) {
  SaveData::Privacy = 1;
  // The values set here differ from the launch values, so the checks below can tell that the
  // splash overwrote them: 7 spins fall back to 1, and NOS rises from 0 to 2.
  prefs().SetInt("SpinAvail", 7);
  prefs().SetInt("NOS", 0);
  engine::AudioListener::set_volume(0.0f);
  StartGame();
  ASSERT_TRUE(RunUntilScene("Splash", 1.0));
  EXPECT_EQ(prefs().GetInt("SpinAvail"), 1);
  EXPECT_EQ(prefs().GetInt("NOS"), 2);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_FALSE(world.log().enabled());
  EXPECT_EQ(engine::Device::Of(world).sleepTimeout(), engine::SleepTimeout::NeverSleep);
}

TEST_F(StartupScreens, SplashFillsInAboutSevenSecondsAndAsksForTheAppOpenAdOnce) {
  SaveData::Privacy = 1;
  StartGame();
  ASSERT_TRUE(RunUntilScene("Splash", 1.0));
  // Counting from here keeps any show made during the start out of the result.
  const int shownBefore = AdCalls("appopen.Show");
  Seconds(5.0);
  EXPECT_EQ(world.activeSceneName(), "Splash");
  // 75% after 5 seconds means a fill of 0.15 a second, so the whole bar takes about 6.7 seconds
  // and the 3 seconds allowed below are enough.
  EXPECT_EQ(testing_support::TextOf(world, "loadingtext"), "75%");
  EXPECT_TRUE(RunUntilScene("MainMenu", 3.0));
  EXPECT_EQ(AdCalls("appopen.Show") - shownBefore, 1);
  EXPECT_TRUE(analytics::Analytics::Of(world).Logged("ZR_SplashScreenStarted"));
}

// The splash asks for its app-open ad in its first frame, before the mediation SDK has even
// answered its start, and shows it once: in the frame whose fill passes 0.85, not at 0.84.
TEST_F(StartupScreens, SplashLoadsTheAppOpenAdInItsFirstFrameAndShowsItAsTheBarPasses85) {
  SaveData::Privacy = 1;
  StartGame();
  ASSERT_EQ(world.activeSceneName(), "Splash");
  // The splash is already the active scene here but has not run a frame, so the load seen after
  // the next frame comes from that first frame.
  EXPECT_EQ(AdCalls("appopen.Load"), 0);
  Frames(1);
  EXPECT_EQ(AdCalls("appopen.Load"), 1);
  EXPECT_FALSE(ads::Mediation::Of(world).IsInitialized());

  auto splash = world.FindObjectOfType<game::Splash>();
  ASSERT_TRUE(splash);
  bool sawJustBelow = false;
  // The header has no step because the body runs the frame and reads the fill again. At 0.15 a
  // second, a frame of a sixtieth of a second adds 0.0025, so about four frames fall between 0.84
  // and 0.85.
  for (float fill = splash->loadingslider->fillAmount(); fill < 1.0f;) {
    const float before = fill;
    Frames(1);
    fill = splash->loadingslider->fillAmount();
    const int shows = AdCalls("appopen.Show");
    if (fill <= 0.85f) {
      EXPECT_EQ(shows, 0) << "at a fill of " << fill;
      sawJustBelow = sawJustBelow || fill >= 0.84f;
    } else {
      EXPECT_EQ(shows, 1) << "at a fill of " << fill << ", the frame before at " << before;
    }
  }
  // Without a sample just under the threshold, a bar that leapt from far below it to far above
  // would pass the loop too.
  EXPECT_TRUE(sawJustBelow);
  EXPECT_TRUE(RunUntilScene("MainMenu", 1.0));
  EXPECT_EQ(AdCalls("appopen.Show"), 1);
}

// Nothing of the ads runs while the privacy notice waits: no SDK starts, so nothing is shown on
// screen and no impression is paid for until the player accepts.
TEST_F(StartupScreens, NoAdSdkStartsAndNoAdIsShownOrPaidBeforeTheNoticeIsAccepted) {
  StartGame();
  // Ten seconds is longer than the splash needs in full, so a start that did not wait for consent
  // would have shown itself by now.
  Seconds(10.0);
  auto& mediation = ads::Mediation::Of(world);
  EXPECT_EQ(AdCalls("Initialize"), 0);
  EXPECT_EQ(ads::BannerNet::Of(world).calls().Count("Initialize"), 0);
  EXPECT_FALSE(game::AdHandler::Instance);
  EXPECT_FALSE(mediation.AdOnScreen());
  EXPECT_FALSE(analytics::Analytics::Of(world).Logged("ad_impression"));

  testing_support::Tap(world, "AcceptBtn");
  ASSERT_TRUE(RunUntilScene("Splash", 1.0));
  EXPECT_EQ(AdCalls("Initialize"), 1);
  // The medium rectangle is created hidden, and no screen up to the main menu asks for it.
  while (world.activeSceneName() != "MainMenu" && world.time().realtimeSinceStartup() < 30.0) {
    Frames(1);
    const auto* units =
        game::AdHandler::Instance ? game::AdHandler::Instance->mediationID.get() : nullptr;
    // The handler and its ad ids have to exist after every splash frame, and the rectangle's
    // visibility is looked up by one of those ids.
    ASSERT_TRUE(units);
    ASSERT_FALSE(mediation.mrec().IsVisible(units->mrecAdUnitId));
  }
  EXPECT_TRUE(RunUntilScene("MainMenu", 1.0));
}

TEST_F(StartupScreens, LongFrameStillAsksForTheAdThenLoadsTheMenuNextFrame) {
  SaveData::Privacy = 1;
  StartGame();
  ASSERT_TRUE(RunUntilScene("Splash", 1.0));
  auto splash = world.FindObjectOfType<game::Splash>();
  // From 0.8 the fill passes both the ad threshold and the end of the bar in one frame, reaching
  // 1.3 before any limit, yet the text stays at 100%.
  splash->loadingslider->set_fillAmount(0.8f);
  world.time().set_timeScale(10.0f);  // one capped frame now adds 0.5
  world.Frame(engine::Time::kMaxFrameTime);
  EXPECT_TRUE(splash->oneTime);
  EXPECT_EQ(splash->loadingtext->text(), "100%");
  // The frame that asks for the ad must not start the scene load as well; that is left to the next
  // frame.
  EXPECT_FALSE(world.sceneLoadPending());
  world.time().set_timeScale(1.0f);
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "MainMenu");
}

}  // namespace
