#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/lookup.h"
#include "engine/ui/widgets.h"
#include "platform/vehicle/input_button.h"
#include "scenes/scenes.h"
#include "state/save_data.h"
#include "support/game_fixture.h"

// Every registered scene, built as the game builds it and run for a few seconds: a builder that
// breaks the house rules fails here the day it is written. The list comes from the registry, so a
// scene registered later is tested without a line added here.

namespace {

using engine::GameObject;
using game::SceneName;

std::vector<std::string> RegisteredScenes() {
  engine::World world;
  game::RegisterScenes(world);
  return world.sceneNames();
}

// A button's caption is part of the button: a script reads the button, not its "Label".
bool IsButtonLabel(const GameObject& go) {
  const engine::Transform* parent = go.transform().parent();
  return go.name() == "Label" && parent && parent->gameObject().GetComponent<engine::Button>();
}

std::string PathOf(const GameObject& go) {
  std::string path = go.name();
  for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

class EveryScene : public testing_support::GameTest,
                   public ::testing::WithParamInterface<std::string> {
 protected:
  // The scene as a run reaches it: the consent gate first (it builds the objects that outlive
  // every load, and waits while consent is pending), then the scene itself. A screen change
  // stores its target before the loading screen opens; the main menu stands in for it.
  void LoadTheScene() {
    StartGame();
    game::SaveData::FakeLoading = std::string(SceneName::MainMenu);
    if (GetParam() != SceneName::First) {
      world.LoadScene(GetParam());
      Frames(2);
    }
    ASSERT_EQ(world.activeSceneName(), GetParam());
  }

  std::vector<GameObject*> Objects() const { return world.AllObjectsInHierarchyOrder(); }

  // The objects a path or name points at, shown or hidden.
  int Matches(const std::string& nameOrPath) const {
    int n = 0;
    for (GameObject* go : Objects())
      if (engine::MatchesPath(*go, nameOrPath)) ++n;
    return n;
  }
};

TEST_P(EveryScene, BuildsAndRunsWithoutAWarningOrAnError) {
  LoadTheScene();
  Seconds(3.0);
  std::vector<std::string> faults;
  for (const engine::LogEntry& entry : world.log().Captured())
    if (entry.level != engine::LogLevel::Info)
      faults.push_back(std::string(engine::ToString(entry.level)) + ": " + entry.text);
  EXPECT_THAT(faults, ::testing::IsEmpty());
}

// Some screens bind their own buttons when they wake (the wheel its spin button), so every
// panel is shown first, as a player would in time open each. A driving button is held, not
// clicked: the vehicle's controls read it.
TEST_P(EveryScene, EveryButtonHasAListenerOnceItsScreenHasBeenShown) {
  LoadTheScene();
  for (GameObject* go : Objects()) go->SetActive(true);
  for (GameObject* go : Objects()) {
    if (go->GetComponent<vehicle::InputButton>()) continue;
    if (auto button = go->GetComponent<engine::Button>()) {
      EXPECT_GT(button->onClick.listenerCount(), 0) << PathOf(*go);
    }
  }
}

TEST_P(EveryScene, NoTwoObjectsUnderOneParentShareAName) {
  LoadTheScene();
  std::map<std::string, int> seen;  // by the path of the parent and the name
  for (GameObject* go : Objects()) {
    const engine::Transform* parent = go->transform().parent();
    const std::string key = (parent ? PathOf(parent->gameObject()) : "") + "/" + go->name();
    EXPECT_EQ(++seen[key], 1) << PathOf(*go);
  }
}

// A script names an object by its name, or by its parent's name and its own where names repeat
// ("SettingsPanel/CloseBtn"): one of the two must find this object alone.
TEST_P(EveryScene, EveryObjectAScriptWouldNameIsFoundByItsNameOrItsParentAndName) {
  LoadTheScene();
  for (GameObject* go : Objects()) {
    if (IsButtonLabel(*go)) continue;
    const engine::Transform* parent = go->transform().parent();
    const bool byName = Matches(go->name()) == 1;
    const bool byPath = parent && Matches(parent->gameObject().name() + "/" + go->name()) == 1;
    EXPECT_TRUE(byName || byPath) << PathOf(*go);
  }
}

INSTANTIATE_TEST_SUITE_P(Registered, EveryScene, ::testing::ValuesIn(RegisteredScenes()),
                         [](const ::testing::TestParamInfo<std::string>& scene) {
                           return scene.param;
                         });

// Every scene a load may name is built: one left out would be refused, and the game would stay on
// the screen it was leaving.
TEST(SceneRegistry, RegistersEverySceneOfTheGameAndNoOther) {
  std::vector<std::string> all(game::kAllScenes.begin(), game::kAllScenes.end());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(RegisteredScenes(), all);  // the registry lists its names in name order
}

}  // namespace
