#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/device.h"
#include "engine/ui/widgets.h"
#include "menus/screens/splash.h"
#include "platform/analytics/analytics.h"
#include "state/save_data.h"
#include "support/game_fixture.h"
#include "support/ui_driver.h"

namespace {

using game::SaveData;

class StartupScreens : public testing_support::GameTest {};

TEST(SplashPercent, RoundsHalvesToEvenAndNeverPassesHundred) {
  const std::vector<std::pair<float, int>> cases = {{0.0f, 0},  {0.125f, 12},  {0.135f, 14},
                                                    {0.5f, 50}, {0.995f, 100}, {1.0f, 100}};
  for (auto [fill, percent] : cases) EXPECT_EQ(game::SplashPercent(fill), percent) << fill;
}

TEST_F(StartupScreens, FirstRunShowsTheNoticeUntilAccepted) {
  StartGame();
  EXPECT_TRUE(engine::FindShown(world, "PrivacyPanel"));
  testing_support::Tap(world, "PrivacyBtn");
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
  const int shownBefore = AdCalls("appopen.Show");
  Seconds(5.0);
  EXPECT_EQ(world.activeSceneName(), "Splash");
  EXPECT_EQ(testing_support::TextOf(world, "loadingtext"), "75%");
  EXPECT_TRUE(RunUntilScene("MainMenu", 3.0));
  EXPECT_EQ(AdCalls("appopen.Show") - shownBefore, 1);
  EXPECT_TRUE(analytics::Analytics::Of(world).Logged("ZR_SplashScreenStarted"));
}

TEST_F(StartupScreens, LongFrameStillAsksForTheAdThenLoadsTheMenuNextFrame) {
  SaveData::Privacy = 1;
  StartGame();
  ASSERT_TRUE(RunUntilScene("Splash", 1.0));
  auto splash = world.FindObjectOfType<game::Splash>();
  splash->loadingslider->set_fillAmount(0.8f);
  world.time().set_timeScale(10.0f);  // one capped frame now adds 0.5
  world.Frame(engine::Time::kMaxFrameTime);
  EXPECT_TRUE(splash->oneTime);
  EXPECT_EQ(splash->loadingtext->text(), "100%");
  EXPECT_FALSE(world.sceneLoadPending());
  world.time().set_timeScale(1.0f);
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "MainMenu");
}

}  // namespace
