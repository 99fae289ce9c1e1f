#include "menus/screens/profile_info.h"

#include <string>

#include "menus/screens/player_text.h"
#include "menus/screens/top_bar.h"
#include "state/save_data.h"

namespace game {

void ProfileInfo::Update() {
  if (nameInputField && SelectedName) ShowAsTyped(*SelectedName, nameInputField->text());
}

void ProfileInfo::Save() {
  std::string name = nameInputField ? nameInputField->text() : std::string();
  const std::string age = ageInputField ? ageInputField->text() : std::string();
  // Only an empty name is replaced: a name of spaces is what the player typed.
  if (name.empty()) name = kDefaultName;
  SaveData::PlayerName = name;
  SaveData::PlayerAge = age;
  SaveData::Profile = 1;
  if (TopBar::instance) TopBar::instance->SetProfileData();
  if (Profile) Profile->SetActive(false);
}

}  // namespace game
