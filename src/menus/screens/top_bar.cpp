/*
 * Shows the stored player name at Start; the first bar to awake becomes the instance through which
 * ProfileInfo::Save refreshes it.
 */
#include "menus/screens/top_bar.h"

#include "engine/world.h"
#include "menus/screens/player_text.h"
#include "state/save_data.h"

namespace game {

engine::StaticRef<TopBar> TopBar::instance;

void TopBar::Awake() {
  if (!instance) instance = this;
}

void TopBar::Start() {
  SetProfileData();
}

void TopBar::SetProfileData() {
  if (PlayerName) ShowAsTyped(*PlayerName, SaveData::PlayerName);
}

}  // namespace game
