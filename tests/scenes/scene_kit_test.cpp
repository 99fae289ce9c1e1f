/*
 * Builds a small menu with the scene kit and checks the resulting tree, names, layers and click
 * handling. Nested calls to Node() give the parents, and HANDLER ties a button to a component's
 * method and argument, from which the button also gets its name.
 */
#include "scenes/scene_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace {

using game::scenes::kHidden;
using game::scenes::SceneKit;

// Records the calls it receives in order. Going back is stored as -1, which no level button here
// passes.
struct Levels : engine::Component {
  std::vector<int> chosen;
  void LevelSelect(int level) { chosen.push_back(level); }
  void BackBtn() { chosen.push_back(-1); }
};

class Kit : public testing_support::WorldTest {};

// Climbs to the root first and appends names on the way back, giving
// "Canvas/LevelsPanel/LevelSelect3" for the third button.
std::string Path(const engine::GameObject& go) {
  const engine::Transform* parent = go.transform().parent();
  return (parent ? Path(parent->gameObject()) + "/" : "") + go.name();
}

TEST_F(Kit, NestingMakesTheTreeAndButtonsAreNamedAfterTheirHandlerAndArgument) {
  engine::Ref<engine::Button> third;
  engine::Ref<engine::GameObject> panel;
  engine::Ref<Levels> levels;
  Build([&](engine::World& w) {
    SceneKit kit(w);
    levels = kit.Object<Levels>("LevelSelection");
    kit.Node("Canvas", [&] {
      panel = kit.Node("LevelsPanel", kHidden, [&] {
        // The reference is overwritten on each pass and so ends up holding the button of level 3.
        for (int level = 1; level <= 3; ++level)
          third = kit.Button(HANDLER(levels, LevelSelect, level), "LEVEL " + std::to_string(level));
        kit.Button(HANDLER(levels, BackBtn), "BACK");
      });
      kit.Text("Title", "LEVELS");
    });
  });
  EXPECT_EQ(Path(third->gameObject()), "Canvas/LevelsPanel/LevelSelect3");
  EXPECT_EQ(third->transform().Find("Label")->gameObject().GetComponent<engine::Text>()->text(),
            "LEVEL 3");
  EXPECT_FALSE(panel->activeSelf());
  // The panel is hidden at this point, so its button is looked up among inactive objects too.
  EXPECT_TRUE(world.FindIncludingInactive("LevelsPanel/BackBtn"));
  EXPECT_TRUE(world.Find("Canvas/Title"));
  EXPECT_EQ(world.Find("Canvas")->layer(), world.layers().NameToLayer("UI"));
  // The component's object was made outside the canvas and must not get the UI layer.
  EXPECT_NE(levels->gameObject().layer(), world.layers().NameToLayer("UI"));
  panel->SetActive(true);
  third->Click();
  // The braces make a list with the single element 3: one call, with the argument this button was
  // given when it was made and not a value the loop reached later.
  EXPECT_EQ(levels->chosen, std::vector<int>{3});
}

}  // namespace
