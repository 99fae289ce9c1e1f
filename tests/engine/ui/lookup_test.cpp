/*
 * Checks how shown objects are found by name or by the end of their path, and how the test driver
 * taps, types and reads through such paths. The fixture puts two panels on one canvas, each with
 * an OkBtn, and hides one of them. The bare name is therefore unique at first and becomes
 * ambiguous when a test shows the second panel.
 */
#include "engine/ui/lookup.h"

#include <gtest/gtest.h>

#include "support/ui_driver.h"
#include "support/world_fixture.h"

using engine::Ref;

namespace {

class Lookup : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    Build([&](engine::World& w) {
      auto canvas = w.CreateGameObject("Canvas");
      auto pause = w.CreateGameObject("PausePanel", &canvas->transform());
      auto fail = w.CreateGameObject("FailPanel", &canvas->transform());
      pauseOk = w.CreateGameObject("OkBtn", &pause->transform())->AddComponent<engine::Button>();
      failOk = w.CreateGameObject("OkBtn", &fail->transform())->AddComponent<engine::Button>();
      name = w.CreateGameObject("nameInputField", &canvas->transform())
                 ->AddComponent<engine::InputField>();
      label = w.CreateGameObject("PlayerName", &canvas->transform())->AddComponent<engine::Text>();
      // Hiding the panel is enough to hide the button in it. The button itself is not switched
      // off, so the tests bring it back through its parent.
      fail->SetActive(false);
    });
  }
  Ref<engine::Button> pauseOk, failOk;
  Ref<engine::InputField> name;
  Ref<engine::Text> label;
};

TEST_F(Lookup, FindsShownObjectsByNameOrByTheEndOfTheirPath) {
  EXPECT_EQ(engine::FindShown(world, "OkBtn"), Ref<engine::GameObject>(&pauseOk->gameObject()));
  EXPECT_EQ(engine::FindShown(world, "PausePanel/OkBtn"),
            Ref<engine::GameObject>(&pauseOk->gameObject()));
  EXPECT_EQ(engine::FindShown(world, "Canvas/PausePanel/OkBtn"),
            Ref<engine::GameObject>(&pauseOk->gameObject()));
  EXPECT_FALSE(engine::FindShown(world, "FailPanel/OkBtn"));  // hidden
  EXPECT_FALSE(engine::FindShown(world, "Panel/OkBtn"));      // names match whole
  EXPECT_FALSE(engine::FindShown(world, ""));
  failOk->gameObject().transform().parent()->gameObject().SetActive(true);
  EXPECT_EQ(engine::FindAllShown(world, "OkBtn").size(), 2u);
}

TEST_F(Lookup, TheShortestPathTellsRepeatedNamesApartAndHiddenObjectsAreFoundByPath) {
  EXPECT_EQ(engine::ShortestShownPath(world, pauseOk->gameObject()), "OkBtn");
  EXPECT_EQ(engine::FindAllByPath(world, "FailPanel/OkBtn").size(), 1u);
  failOk->gameObject().transform().parent()->gameObject().SetActive(true);
  // Both buttons are shown now, so the bare name would fit two objects. One parent name already
  // tells them apart, so Canvas is not added.
  EXPECT_EQ(engine::ShortestShownPath(world, pauseOk->gameObject()), "PausePanel/OkBtn");
  EXPECT_EQ(engine::ShortestShownPath(world, label->gameObject()), "PlayerName");
}

TEST_F(Lookup, TheDriverTapsTypesAndReadsAsAPlayerWould) {
  int taps = 0;
  pauseOk->onClick.AddListener([&] { ++taps; });
  // The label is filled only by this listener, so reading it back shows that typing also ended the
  // edit.
  name->onEndEdit.AddListener([&](std::string t) { label->set_text(t); });
  // With rich text off, the tags typed below are read back as ordinary characters.
  label->richText = false;
  EXPECT_TRUE(testing_support::Tap(world, "PausePanel/OkBtn"));
  EXPECT_TRUE(testing_support::TypeInto(world, "nameInputField", "<i>Ann</i>"));
  EXPECT_EQ(testing_support::TextOf(world, "PlayerName"), "<i>Ann</i>");
  // The button is still shown and can be found, but the tap on it must report failure, and taps
  // stays at 1 from the first tap.
  pauseOk->set_interactable(false);
  EXPECT_FALSE(testing_support::Tap(world, "OkBtn"));
  EXPECT_EQ(taps, 1);
}

}  // namespace
