#include "menus/screens/privacy_manager.h"
#include "scenes/scene_builders.h"
#include "scenes/ui_kit.h"

namespace game::scenes {

void BuildPrivacy(engine::World& world) {
  BuildPersistentObjects(world);

  auto canvas = Node(world, "Canvas");
  auto gate = world.CreateGameObject("PrivacyManager")->AddComponent<PrivacyManager>();
  auto panel = Node(world, "PrivacyPanel", &canvas->transform(), /*active=*/false);
  gate->PrivacyPanel = panel;
  AddText(world, "Title", &panel->transform(), "PRIVACY POLICY");
  AddText(world, "Message", &panel->transform(),
          "We use your data to show ads and to improve the game. Please read and accept our "
          "privacy policy to continue.");
  AddButton(world, "PrivacyBtn", &panel->transform(),
            engine::Call(gate, &PrivacyManager::PrivacyBtn), "PRIVACY POLICY");
  AddButton(world, "AcceptBtn", &panel->transform(), engine::Call(gate, &PrivacyManager::AcceptBtn),
            "ACCEPT");
}

}  // namespace game::scenes
