/*
 * Passes the target on in a static field, since the engine is only asked for the loading scene
 * here.
 */
#include "state/screen_change.h"

#include "engine/world.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/sound_manager.h"

namespace game {

void ChangeScreen(SceneName targetScene, std::optional<bool> isBack) {
  if (SoundManager::instance) SoundManager::instance->StopAllBG();
  // An omitted argument keeps the earlier value; false clears it.
  if (isBack) GameManager::_IsBack = *isBack;
  SaveData::FakeLoading = targetScene;
  engine::World::Current().LoadScene(SceneName::FakeLoading);
}

}  // namespace game
