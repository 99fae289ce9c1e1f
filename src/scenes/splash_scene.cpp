#include "menus/screens/splash.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "services/attribution_init.h"
#include "services/gdpr_manager.h"
#include "services/my_analytics.h"

namespace game::scenes {

void BuildSplash(engine::World& world) {
  SceneKit kit(world);
  auto splash = kit.Object<Splash>("Splash");
  kit.Node("Canvas", [&] {
    kit.Node("SplashPanel", [&] {
      kit.Text("Title", "GARBAGE TRUCK DRIVER");
      splash->loadingslider = kit.Image("loadingslider", 0.0f);
      splash->loadingtext = kit.Text("loadingtext", "0%");
    });
  });
  // The outside services that are not ad formats start with the scene that loads once per run,
  // after the privacy notice was accepted.
  kit.Object<GDPR_Manager>("GDPR_Manager");
  kit.Object<MyAnalytics>("MyAnalytics");
  kit.Object<AttributionInit>("AttributionInit");
}

}  // namespace game::scenes
