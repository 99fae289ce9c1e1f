#include "menus/screens/fake_loading.h"
#include "scenes/scene_builders.h"
#include "scenes/ui_kit.h"

namespace game::scenes {

void BuildFakeLoading(engine::World& world) {
  auto canvas = Node(world, "Canvas");
  auto loading = world.CreateGameObject("FakeLoading")->AddComponent<FakeLoading>();
  auto panel = Node(world, "LoadingPanel", &canvas->transform());
  AddText(world, "Title", &panel->transform(), "LOADING...");
  loading->fillBar = AddImage(world, "fillBar", &panel->transform(), 0.0f);
}

}  // namespace game::scenes
