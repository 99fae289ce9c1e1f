#include "scenes/scene_builders.h"
#include "scenes/ui_kit.h"

namespace game::scenes {

// The main menu's screens arrive with their own work; until then the chain ends here.
void BuildMainMenu(engine::World& world) {
  auto canvas = Node(world, "Canvas");
  AddText(world, "Title", &canvas->transform(), "MAIN MENU");
}

}  // namespace game::scenes
