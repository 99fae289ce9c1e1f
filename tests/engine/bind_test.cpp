#include "engine/bind.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace {

using testing::ElementsAre;

// What it hears is written outside it, so that a call after it is gone would show.
struct Screen : engine::Component {
  std::vector<std::string>* calls = nullptr;
  void Heard(const std::string& what, int code) { calls->push_back(what + std::to_string(code)); }
};
// A handler declared on the base binds through the derived owner.
struct MenuScreen : Screen {};

class Binding : public testing_support::WorldTest {
 protected:
  std::vector<std::string> calls;
  engine::Ref<MenuScreen> screen = world.CreateGameObject("Menu")->AddComponent<MenuScreen>();
  Binding() { screen->calls = &calls; }
  void Gone() {
    world.Destroy(engine::Ref<engine::GameObject>(&screen->gameObject()));
    Frames(1);
  }
};

TEST_F(Binding, AMethodTakesTheCallsArgumentsOrItsOwnUntilItsOwnerIsGone) {
  std::function<void(const std::string&, int)> passed = engine::Bind(screen, &Screen::Heard);
  std::function<void()> fixed = engine::Bind(screen, &Screen::Heard, "fixed", 3);
  passed("passed", 1);
  fixed();
  EXPECT_THAT(calls, ElementsAre("passed1", "fixed3"));
  Gone();
  passed("late", 2);  // nothing runs, nothing throws
  fixed();
  EXPECT_THAT(calls, ElementsAre("passed1", "fixed3"));
}

TEST_F(Binding, OnTheMainThreadACallWaitsForTheNextFrameAndIsDroppedIfTheOwnerWentFirst) {
  int heard = 0;
  auto posted = engine::BindOnMainThread(*screen, [&heard](int n) { heard += n; });
  posted(2);
  EXPECT_EQ(heard, 0);
  Frames(1);
  EXPECT_EQ(heard, 2);
  Gone();
  posted(5);
  Frames(1);
  EXPECT_EQ(heard, 2);
}

}  // namespace
