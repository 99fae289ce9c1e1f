#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "menus/screens/level_button.h"
#include "state/save_data.h"

namespace game {

// Level selection, shared by the career (mode 0) and the stunt levels (mode 2): a strip of level
// buttons, locked beyond the player's progress, the current level highlighted, scrolled towards
// the progress. A tap stores the level at once; Play opens the level scene. In any other mode
// the screen does nothing but leave.
class LevelSelection : public engine::Component {
 public:
  // In level order: index = level number. Each button also carries the image whose sprite shows
  // its state.
  std::vector<engine::Ref<LevelButton>> LevelButtons;
  engine::Sprite HighlightSprite;
  engine::Sprite UnLockedSprite;
  engine::Sprite LockedSprite;
  engine::Ref<engine::Button> PlayBtn;
  engine::Ref<engine::RectTransform> rectLevels;

  void Start() override;

  void LevelSelect(int i);
  void Play();
  void BackBtn();

  // Where the strip stands for a progress; false for a progress the strip's design has no place
  // for (it then stays where the scene put it).
  static bool ScrollFor(int progress, engine::Vector2& position);

 private:
  static bool ServesMode(int mode) { return SaveData::IsLevelMode(mode); }
  static int Progress();
  static int CurrentLevel();
  void SetSprite(const engine::Ref<LevelButton>& button, const engine::Sprite& sprite) const;
};

}  // namespace game
