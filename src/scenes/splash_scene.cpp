#include "menus/screens/splash.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "services/attribution_init.h"
#include "services/gdpr_manager.h"
#include "services/my_analytics.h"

namespace game::scenes {

void BuildSplash(engine::World& world) {
  // Built before the splash itself, so that the handler has started the SDKs when the splash
  // asks it for an app-open ad.
  BuildAdObjects(world);
  SceneKit kit(world);
  auto splash = kit.Object<Splash>("Splash");
  kit.Node("Canvas", [&] {
    kit.Node("SplashPanel", [&] {
      kit.Text("Title", "GARBAGE TRUCK DRIVER");
      splash->loadingslider = kit.Image("loadingslider", 0.0f);
      splash->loadingtext = kit.Text("loadingtext", "0%");
    });
  });
  // The other outside services start here too, for the same reason as the ad objects.
  kit.Object<GDPR_Manager>("GDPR_Manager");
  kit.Object<MyAnalytics>("MyAnalytics");
  kit.Object<AttributionInit>("AttributionInit");
}

}  // namespace game::scenes
