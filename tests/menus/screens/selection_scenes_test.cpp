/*
 * Walks through the truck, mode and level selection scenes as the game builds them, with taps and
 * drags in place of direct calls to the screens' handlers. Reach jumps straight to a scene, while
 * LoadingLeadsTo follows a change that a tap requested through the loading screen. The rewarded
 * video tests depend on order: the question panel opens first, a video must have loaded before
 * YesButton, and the reward comes after the show time has passed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/screen_names.h"
#include "app/screen_view.h"
#include "engine/pointer.h"
#include "menus/screens/car_selection.h"
#include "menus/screens/selection_fixture.h"
#include "menus/screens/wz_showroom_camera.h"
#include "menus/screens/wz_ui_mobile_drag.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "support/ui_driver.h"

// The selection scenes as the game builds them, reached as a player reaches them.

namespace {

using engine::FindShown;
using game::SaveData;
using game::SceneName;
using testing_support::Tap;

class SelectionScenes : public testing_support::SelectionTest {
 protected:
  // Skips the loading screen, so reaching a scene this way does not run that screen's ad step.
  void Reach(SceneName scene) {
    world.LoadScene(scene);
    ASSERT_TRUE(RunUntilScene(std::string(scene), 1.0));
  }
  std::string Look() {
    std::ostringstream out;
    app::PrintScreen(world, out);
    return out.str();
  }
  // Hands the movement straight to the drag panel, with no press or release around it.
  void Drag(float dx, float dy) {
    engine::PointerEventData event;
    event.delta = {dx, dy};
    world.FindObjectOfType<game::Wz_UIMobileDrag>()->OnDrag(event);
  }
  // Runs a screen change through the loading screen to where it leads.
  bool LoadingLeadsTo(const std::string& scene) {
    // The change takes effect at the end of this frame. The limit of 6 seconds leaves room for the
    // roughly 4 seconds that the bar takes.
    Frames(1);
    return world.activeSceneName() == "FakeLoading" && RunUntilScene(scene, 6.0);
  }
};

// The keys count from zero, so the second truck, Truck2, is UnlockedPlayer1. Neither opening the
// question nor answering no may write that key. The 50 coins are still there at the end, since the
// video is the whole price.
TEST_F(SelectionScenes, TheVideoButtonUnlocksTheShownTruckOnlyOnceItsVideoPays) {
  SaveData::Coins = 50;
  Reach(SceneName::CarSelection);
  ASSERT_TRUE(Tap(world, "NextBtn"));
  EXPECT_NE(Look().find("in the showroom: Truck2"), std::string::npos);
  ASSERT_TRUE(Tap(world, "WatchVideoBtn"));
  EXPECT_EQ(testing_support::TextOf(world, "RewardPanelDescription"),
            "WOULD YOU LIKE TO GET THIS TRUCK?");
  EXPECT_FALSE(prefs().HasKey("UnlockedPlayer1"));
  ASSERT_TRUE(Tap(world, "NoButton"));
  EXPECT_FALSE(prefs().HasKey("UnlockedPlayer1"));

  ASSERT_TRUE(Tap(world, "WatchVideoBtn"));
  WatchRewardedVideo();
  EXPECT_EQ(prefs().GetString("UnlockedPlayer1"), "Purchased");
  EXPECT_FALSE(RewardPanelShown());
  EXPECT_FALSE(MrecShown());
  EXPECT_EQ(SaveData::Coins.Get(), 50);
  EXPECT_TRUE(FindShown(world, "PlayBtn"));
  EXPECT_FALSE(FindShown(world, "WatchVideoBtn"));
}

TEST_F(SelectionScenes, AVideoRewardArrivingAfterTheShowroomIsGoneUnlocksNothing) {
  Reach(SceneName::CarSelection);
  ASSERT_TRUE(Tap(world, "NextBtn"));
  ASSERT_TRUE(Tap(world, "WatchVideoBtn"));
  Seconds(ads::Behaviour::kLoadSeconds + 0.1);
  // The video starts while the showroom exists, and the scene changes before the show time is
  // over. The reward then arrives for a screen that is gone and must be dropped with a log
  // message.
  Handler().YesButton();
  world.LoadScene(SceneName::MainMenu);
  Seconds(ads::Behaviour::kShowSeconds + 0.1);
  EXPECT_FALSE(prefs().HasKey("UnlockedPlayer1"));
  EXPECT_TRUE(world.log().Contains("arrived after it was gone; nothing granted"));
}

TEST_F(SelectionScenes, TheArrowsAndBackToTheMenuAreKeptApartThoughTheirNamesDifferOnlyByCase) {
  Reach(SceneName::CarSelection);
  // The lower-case button steps back through the trucks and is hidden at the first one. The other
  // leaves for the menu and can be tapped from the start.
  EXPECT_EQ(app::FindOnScreen(world, "backBtn", app::Use::Tap).error, "\"backBtn\" is hidden");
  ASSERT_TRUE(app::FindOnScreen(world, "BackBtn", app::Use::Tap).object);
  ASSERT_TRUE(Tap(world, "NextBtn"));
  ASSERT_TRUE(Tap(world, "backBtn"));
  EXPECT_EQ(world.activeSceneName(), "CarSelection");
  ASSERT_TRUE(Tap(world, "BackBtn"));
  EXPECT_TRUE(LoadingLeadsTo("MainMenu"));
}

TEST_F(SelectionScenes, TheDragPanelStillTurnsTheCameraInTheGarageViewAndItsControlsWork) {
  Reach(SceneName::CarSelection);
  auto camera = world.FindObjectOfType<game::Wz_ShowroomCamera>();
  ASSERT_TRUE(camera);
  // The first drag switches to the garage view, so the yaw is recorded after it.
  Drag(50.0f, 0.0f);
  EXPECT_TRUE(FindShown(world, "canvas_1"));
  EXPECT_FALSE(FindShown(world, "canvas"));
  const float yaw = camera->orbitX;
  Drag(50.0f, 0.0f);
  // A drag of 50 adds 10 to the yaw, which is 0.2 for each unit of movement.
  EXPECT_FLOAT_EQ(camera->orbitX, yaw + 10.0f);

  auto turning = testing_support::ShownWidget<engine::Toggle>(world, "ToggleAutoRotation");
  ASSERT_TRUE(turning && turning->Click());
  EXPECT_FALSE(camera->orbitingNow);
  ASSERT_TRUE(Tap(world, "ResetOrbit"));
  EXPECT_FLOAT_EQ(camera->orbitX, -52.0f);
  ASSERT_TRUE(Tap(world, "BackFromGarage"));
  EXPECT_TRUE(FindShown(world, "canvas"));
  EXPECT_FALSE(FindShown(world, "canvas_1"));
}

TEST_F(SelectionScenes, PlayOpensTheLevelAndTheOtherModesOpenTheirScenes) {
  // With no level completed just the first level can be chosen, so tapping LevelSelect1 leaves
  // PlayBtn hidden and LevelSelect0 brings it up.
  SaveData::CompletedLevel = 0;
  Reach(SceneName::ModeSelection);
  ASSERT_TRUE(Tap(world, "CareerModeSelect"));
  ASSERT_TRUE(LoadingLeadsTo("LevelSelection"));
  EXPECT_FALSE(FindShown(world, "PlayBtn"));
  ASSERT_TRUE(Tap(world, "LevelSelect1"));
  EXPECT_FALSE(FindShown(world, "PlayBtn"));
  ASSERT_TRUE(Tap(world, "LevelSelect0"));
  // Taken right before Play, so an interstitial from an earlier screen is not counted.
  const int interstitials = AdCalls("interstitial.Show");
  ASSERT_TRUE(Tap(world, "PlayBtn"));
  EXPECT_EQ(SaveData::FakeLoading.Get(), "CareerMode");
  EXPECT_TRUE(LoadingLeadsTo("CareerMode"));
  // Starting a level is a change that allows an interstitial, and exactly one is shown on the way.
  EXPECT_EQ(AdCalls("interstitial.Show"), interstitials + 1);

  Reach(SceneName::ModeSelection);
  ASSERT_TRUE(Tap(world, "OpenWorldModeSelect"));
  EXPECT_TRUE(LoadingLeadsTo("OpenWorldMode"));
  Reach(SceneName::ModeSelection);
  ASSERT_TRUE(Tap(world, "CityModeSelect"));
  EXPECT_TRUE(LoadingLeadsTo("CityMode"));
}

}  // namespace
