/*
 * Checks how a click on a button reaches its listeners: in the order they were added, past one
 * that throws, only while the button can respond, and through handlers bound to another component.
 * Most tests call Click() directly, and one sends pointer events instead. Plain listeners write to
 * a journal or a counter that the assertions read, while bound handlers write to the list kept by
 * the component they belong to.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/pointer.h"
#include "engine/ui/widgets.h"
#include "support/world_fixture.h"

using engine::Button;
using engine::Ref;
using testing::ElementsAre;

namespace {

// A screen with handlers, bound to buttons as a scene binds them.
class Screen : public engine::Component {
 public:
  std::vector<std::string> calls;
  void PlayBtn() { calls.push_back("PlayBtn"); }
  void LevelSelect(int level) { calls.push_back("LevelSelect" + std::to_string(level)); }
  // std::to_string prints a float with six decimals, so 0.5f is recorded as SetDelay0.500000.
  void SetDelay(float seconds) { calls.push_back("SetDelay" + std::to_string(seconds)); }
};

class Buttons : public testing_support::WorldTest {
 protected:
  Ref<Button> MakeButton(const char* name) {
    return world.CreateGameObject(name)->AddComponent<Button>();
  }
};

TEST_F(Buttons, ClickRunsListenersInOrderUnlessTheButtonCannotRespond) {
  auto button = MakeButton("PlayBtn");
  button->onClick.AddListener([&] { journal.push_back("first"); });
  button->onClick.AddListener([&] { journal.push_back("second"); });
  EXPECT_TRUE(button->Click());
  EXPECT_THAT(journal, ElementsAre("first", "second"));

  journal.clear();
  // The three ways of being unable to respond are tried one at a time, and each is undone before
  // the next, so a refusal can come only from the one under test.
  button->set_interactable(false);
  EXPECT_FALSE(button->Click());
  button->set_interactable(true);
  button->set_enabled(false);
  EXPECT_FALSE(button->Click());
  button->set_enabled(true);
  button->gameObject().SetActive(false);
  EXPECT_FALSE(button->Click());
  EXPECT_TRUE(journal.empty());

  button->gameObject().SetActive(true);
  // Click() tells whether the button responded, not whether anybody listened: with no listeners
  // left it still returns true.
  button->onClick.RemoveAllListeners();
  EXPECT_TRUE(button->Click());
  EXPECT_TRUE(journal.empty());
}

TEST_F(Buttons, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  auto button = MakeButton("OkBtn");
  // The handle is kept so that this one listener can be taken out later, which leaves one of the
  // two.
  const auto faulty = button->onClick.AddListener([] { throw std::runtime_error("boom"); });
  button->onClick.AddListener([&] { journal.push_back("after"); });
  button->Click();
  EXPECT_THAT(journal, ElementsAre("after"));
  EXPECT_TRUE(Logged("OkBtn (Button).onClick: boom"));
  button->onClick.RemoveListener(faulty);
  EXPECT_EQ(button->onClick.listenerCount(), 1);
}

TEST_F(Buttons, AListenerAddedDuringAClickRunsFromTheNextClick) {
  auto button = MakeButton("SpinBtn");
  button->onClick.AddListener([&] {
    journal.push_back("spin");
    button->onClick.AddListener([&] { journal.push_back("added"); });
  });
  button->Click();
  EXPECT_THAT(journal, ElementsAre("spin"));
  // Each click adds one more listener. The second click runs the one added by the first, while the
  // one it adds itself waits for a third, so "added" appears once.
  button->Click();
  EXPECT_THAT(journal, ElementsAre("spin", "spin", "added"));
}

TEST_F(Buttons, APressAndReleaseOnTheButtonIsATap) {
  auto button = MakeButton("NextBtn");
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  const engine::PointerEventData touch;
  button->OnPointerUp(touch);  // released without a press on it
  EXPECT_EQ(clicks, 0);
  button->OnPointerDown(touch);
  button->OnPointerUp(touch);
  EXPECT_EQ(clicks, 1);
  // The press lands while the button can respond and the release after it no longer can, so the
  // count stays at 1.
  button->OnPointerDown(touch);
  button->set_interactable(false);
  button->OnPointerUp(touch);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, BindingsCallTheHandlerWithTheirArgumentWhileItLives) {
  auto screen = world.CreateGameObject("Menu")->AddComponent<Screen>();
  auto play = MakeButton("PlayBtn");
  auto level = MakeButton("LevelSelect3");
  auto delay = MakeButton("SetDelay");
  play->onClick.AddListener(engine::Bind(screen, &Screen::PlayBtn));
  // Bind keeps the 3 with the handler, so a click that carries no value still calls
  // LevelSelect(3).
  level->onClick.AddListener(engine::Bind(screen, &Screen::LevelSelect, 3));
  delay->onClick.AddListener(engine::Bind(screen, &Screen::SetDelay, 0.5f));
  play->Click();
  level->Click();
  delay->Click();
  EXPECT_THAT(screen->calls, ElementsAre("PlayBtn", "LevelSelect3", "SetDelay0.500000"));

  // The recorded calls belong to the screen and go with it, so after this only the click's result
  // and the log can be checked.
  world.Destroy(Ref<engine::GameObject>(&screen->gameObject()));
  Frames(1);
  EXPECT_TRUE(play->Click());  // the button still works; its handler is gone
  EXPECT_FALSE(Logged("Exception"));
}

}  // namespace
