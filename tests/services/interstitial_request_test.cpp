/*
 * Checks the two effects of game::RequestInterstitial(): showing an interstitial and storing a
 * preference key. Each case loads the ad scene in its own world, waits until an ad is ready,
 * breaks a link where asked, and then makes one request.
 */
#include "services/interstitial_request.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "platform/ads/mediation.h"
#include "services/ad_scene.h"
#include "support/world_fixture.h"

namespace {

TEST(InterstitialRequest, AsksOnlyWhenManagerAndHandlerAreThereAndStoresTheKeyWithTheManager) {
  struct Case {
    const char* label;
    bool manager, handler, handlerGone;
    bool shown, stored;
  };
  // The two results depend on different things. The key needs only the manager, while the ad also
  // needs a living handler, so rows two and three store 5 without showing anything.
  const Case cases[] = {
      {"no manager", false, true, false, false, false},
      {"manager without handler", true, false, false, false, true},
      {"manager whose handler is gone", true, true, true, false, true},
      {"both", true, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    engine::World world;
    AdScene ads;
    world.RegisterScene("Ads", [&](engine::World& w) {
      ads.Build(w);
      if (!c.handler) ads.manager->_AdsCalling = nullptr;
      if (!c.manager) w.Destroy(engine::Ref<engine::GameObject>(&ads.manager->gameObject()));
    });
    world.LoadScene("Ads");
    world.StepSeconds(1.0);  // the interstitial is ready
    if (c.handlerGone) world.Destroy(engine::Ref<engine::GameObject>(&ads.handler->gameObject()));
    world.StepFrames(1);
    game::RequestInterstitial();
    EXPECT_EQ(ads::Mediation::Of(world).calls().Count("interstitial.Show"), c.shown ? 1 : 0);
    EXPECT_EQ(engine::Prefs::Of(world).HasKey("loadInterstitialAD"), c.stored);
    // A missing key reads as 0, so this agrees with the HasKey check.
    EXPECT_EQ(engine::Prefs::Of(world).GetInt("loadInterstitialAD"), c.stored ? 5 : 0);
  }
}

}  // namespace
