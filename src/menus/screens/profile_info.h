#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace game {

// The profile form of the first visits: the player types a name and an age, and Save keeps them
// and closes the form for good.
class ProfileInfo : public engine::Component {
 public:
  static constexpr const char* kDefaultName = "Player";

  engine::Ref<engine::InputField> nameInputField;
  engine::Ref<engine::InputField> ageInputField;
  // Mirrors the name as it is typed.
  engine::Ref<engine::Text> SelectedName;
  engine::Ref<engine::GameObject> Profile;

  void Update() override;

  void Save();
};

}  // namespace game
