/*
 * Checks when game::AdsCalling() gives out a handler, both directly and through a rewarded offer.
 * Each case builds a fresh world, cuts one link between manager and handler, and steps a frame
 * before looking. The offer then shows the same answer from the player's side: the time scale is
 * expected to be 0 only when the request got through.
 */
#include "services/ads_calling.h"

#include <gtest/gtest.h>

#include "services/ad_scene.h"
#include "services/reward_panel_scene.h"

namespace {

// A rewarded offer is the usual caller: without a way to the handler it silently does nothing.
TEST(AdsCalling, IsTheManagersHandlerOnlyWhenBothAreThere) {
  struct Case {
    const char* label;
    bool manager, handler, handlerGone;
    bool reached;
  };
  const Case cases[] = {
      {"no manager", false, true, false, false},
      {"manager without handler", true, false, false, false},
      {"manager whose handler is gone", true, true, true, false},
      {"both", true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::World world;
    AdScene ads;
    engine::Ref<RewardedScreen> screen;
    world.RegisterScene("Ads", [&](engine::World& w) {
      ads.Build(w);
      BuildRewardPanel(w, ads.handler);
      screen = w.CreateGameObject("Shop")->AddComponent<RewardedScreen>();
      if (!c.handler) ads.manager->_AdsCalling = nullptr;
      if (!c.manager) w.Destroy(engine::Ref<engine::GameObject>(&ads.manager->gameObject()));
    });
    world.LoadScene("Ads");
    world.StepFrames(1);
    // The manager still holds its reference here, but to a destroyed object, unlike the null
    // reference of the second case.
    if (c.handlerGone) world.Destroy(engine::Ref<engine::GameObject>(&ads.handler->gameObject()));
    world.StepFrames(1);
    EXPECT_EQ(static_cast<bool>(game::AdsCalling()), c.reached);
    screen->Offer("WOULD YOU LIKE TO GET COINS?");
    EXPECT_EQ(world.time().timeScale(), c.reached ? 0.0f : 1.0f);
  }
}

}  // namespace
