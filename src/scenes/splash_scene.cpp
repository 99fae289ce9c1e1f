#include "menus/screens/splash.h"
#include "scenes/scene_builders.h"
#include "scenes/ui_kit.h"

namespace game::scenes {

void BuildSplash(engine::World& world) {
  auto canvas = Node(world, "Canvas");
  auto splash = world.CreateGameObject("Splash")->AddComponent<Splash>();
  auto panel = Node(world, "SplashPanel", &canvas->transform());
  AddText(world, "Title", &panel->transform(), "GARBAGE TRUCK DRIVER");
  splash->loadingslider = AddImage(world, "loadingslider", &panel->transform(), 0.0f);
  splash->loadingtext = AddText(world, "loadingtext", &panel->transform(), "0%");
}

}  // namespace game::scenes
