/*
 * Start either loads the splash at once, when acceptance is already stored, or opens the panel and
 * waits for AcceptBtn to make the same move.
 */
#include "menus/screens/privacy_manager.h"

#include "engine/device.h"
#include "engine/settings.h"
#include "engine/world.h"
#include "state/save_data.h"
#include "state/scene_name.h"

namespace game {

void PrivacyManager::Start() {
  if (SaveData::Privacy == 1) {
    world().LoadScene(SceneName::Splash);
    return;
  }
  if (PrivacyPanel) PrivacyPanel->SetActive(true);
}

void PrivacyManager::AcceptBtn() {
  // Stored before the load, so a later Start takes the early way out.
  SaveData::Privacy = 1;
  if (PrivacyPanel) PrivacyPanel->SetActive(false);
  world().LoadScene(SceneName::Splash);
}

void PrivacyManager::PrivacyBtn() {
  engine::Device::Of(world()).OpenURL(
      engine::Settings::Of(world()).Get(kPrivacyPolicyUrlSetting, kDefaultPrivacyPolicyUrl));
}

}  // namespace game
