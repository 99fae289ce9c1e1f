#include "menus/screens/top_bar.h"

#include "engine/world.h"
#include "menus/screens/player_text.h"
#include "state/save_data.h"

namespace game {

engine::Ref<TopBar> TopBar::instance;

namespace {
const bool kResetRegistered = [] {
  engine::StaticResets::Register([] { TopBar::instance.reset(); });
  return true;
}();
}  // namespace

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
