#include "menus/screens/splash.h"
#include "scenes/scene_builders.h"
#include "scenes/ui_kit.h"
#include "services/attribution_init.h"
#include "services/gdpr_manager.h"
#include "services/my_analytics.h"

namespace game::scenes {

void BuildSplash(engine::World& world) {
  auto canvas = Node(world, "Canvas");
  auto splash = world.CreateGameObject("Splash")->AddComponent<Splash>();
  auto panel = Node(world, "SplashPanel", &canvas->transform());
  AddText(world, "Title", &panel->transform(), "GARBAGE TRUCK DRIVER");
  splash->loadingslider = AddImage(world, "loadingslider", &panel->transform(), 0.0f);
  splash->loadingtext = AddText(world, "loadingtext", &panel->transform(), "0%");

  // The outside services that are not ad formats start with the scene that loads once per run,
  // after the privacy notice was accepted.
  world.CreateGameObject("GDPR_Manager")->AddComponent<GDPR_Manager>();
  world.CreateGameObject("MyAnalytics")->AddComponent<MyAnalytics>();
  world.CreateGameObject("AttributionInit")->AddComponent<AttributionInit>();
}

}  // namespace game::scenes
