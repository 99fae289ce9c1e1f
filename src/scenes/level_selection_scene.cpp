#include <string>

#include "engine/bind.h"
#include "menus/screens/level_selection.h"
#include "scenes/scene_builders.h"
#include "scenes/scene_kit.h"

namespace game::scenes {

namespace {

// Twenty levels: the career's ten contents twice over (its controller folds 10 to 19 onto 0 to
// 9), and the stunt strip the same.
constexpr int kLevelButtons = 20;
// About five buttons to a 1920-pixel screen, so the strip's scroll positions bring the
// player's progress into view.
constexpr float kFirstButtonX = 170.0f;
constexpr float kButtonSpacing = 335.0f;
const engine::Vector2 kButtonSize{300.0f, 300.0f};

}  // namespace

void BuildLevelSelection(engine::World& world) {
  SceneKit kit(world);
  auto levels = kit.Object<LevelSelection>("LevelSelection");
  levels->LockedSprite = {"LockedSprite", kButtonSize};
  levels->UnLockedSprite = {"UnLockedSprite", kButtonSize};
  levels->HighlightSprite = {"HighlightSprite", kButtonSize};
  kit.Node("Canvas", [&] {
    kit.Text("Title", "SELECT LEVEL");
    kit.Node("ScrollView", [&] {
      kit.Node("rectLevels", [&] {
        levels->rectLevels = kit.Add<engine::RectTransform>();
        for (int i = 0; i < kLevelButtons; ++i) {
          auto button = kit.Button(HANDLER(levels, LevelSelect, i), std::to_string(i + 1));
          engine::GameObject& go = button->gameObject();
          auto rect = go.AddComponent<engine::RectTransform>();
          rect->anchoredPosition = {kFirstButtonX + kButtonSpacing * static_cast<float>(i), 0.0f};
          rect->sizeDelta = kButtonSize;
          // The button's own image shows its state.
          go.GetComponent<engine::Image>()->sprite = levels->LockedSprite;
          levels->LevelButtons.push_back(go.AddComponent<LevelButton>());
        }
      });
    });
    // Shown once a level has been chosen; named after the field that holds it.
    levels->PlayBtn = kit.Button({"PlayBtn", engine::Bind(levels, &LevelSelection::Play)}, "PLAY");
    levels->PlayBtn->gameObject().SetActive(false);
    kit.Button(HANDLER(levels, BackBtn), "BACK");
  });
}

}  // namespace game::scenes
