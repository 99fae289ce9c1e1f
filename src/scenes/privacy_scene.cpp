#include "menus/screens/privacy_manager.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"
#include "scenes/sound_object.h"

namespace game::scenes {

void BuildPrivacy(engine::World& world) {
  // The sound service outlives every scene load; it asks no consent, so it is up from the first
  // screen on, ready for any screen that plays a sound.
  SoundObject::Build(world);

  SceneKit kit(world);
  auto gate = kit.Object<PrivacyManager>("PrivacyManager");
  kit.Node("Canvas", [&] {
    gate->PrivacyPanel = kit.Node("PrivacyPanel", kHidden, [&] {
      kit.Text("Title", "PRIVACY POLICY");
      kit.Text("Message",
               "We use your data to show ads and to improve the game. Please read and accept our "
               "privacy policy to continue.");
      kit.Button(HANDLER(gate, PrivacyBtn), "PRIVACY POLICY");
      kit.Button(HANDLER(gate, AcceptBtn), "ACCEPT");
    });
  });
}

}  // namespace game::scenes
