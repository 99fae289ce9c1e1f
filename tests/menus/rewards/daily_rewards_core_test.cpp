/*
 * Checks that one daily-rewards carrier lives on across scene loads and that a later copy removes
 * itself. Each test scene is built by hand, with the streak and its window on the same object, and
 * a frame is stepped after each load before the survivor is read. The last test covers a scene
 * with no carrier, where asking for the instance creates one.
 */
#include <gtest/gtest.h>

#include "engine/ui/widgets.h"
#include "menus/rewards/daily_rewards.h"
#include "menus/rewards/daily_rewards_interface.h"
#include "support/world_fixture.h"

namespace {

using game::DailyRewards;
using game::DailyRewardsInterface;

class DailyRewardsCarrier : public testing_support::WorldTest {
 protected:
  // A carrier as the menu builds it: the streak first, then its window with a claim button.
  engine::Ref<DailyRewardsInterface> Carrier(engine::World& w, const std::string& name) {
    auto go = w.CreateGameObject(name);
    go->AddComponent<DailyRewards>()->rewards = {{"Coins", 100, {}}};
    auto window = go->AddComponent<DailyRewardsInterface>();
    window->canvas = w.CreateGameObject("canvas", &go->transform());
    window->buttonClaim = w.CreateGameObject("buttonClaim", &window->canvas->transform())
                              ->AddComponent<engine::Button>();
    return window;
  }
};

TEST_F(DailyRewardsCarrier, TheFirstCopySurvivesLoadsAndALaterOneNeverStartsItsWindow) {
  engine::Ref<DailyRewardsInterface> first, second;
  Load("Menu", [&](engine::World& w) { first = Carrier(w, "First"); });
  Frames(1);
  ASSERT_EQ(DailyRewardsInterface::Survivor(), first);
  EXPECT_FALSE(first->canvas->activeSelf());  // hidden as it wakes
  // A single listener means that one tap on the button makes one claim.
  EXPECT_EQ(first->buttonClaim->onClick.listenerCount(), 1);

  Load("Menu", [&](engine::World& w) { second = Carrier(w, "Second"); });
  Frames(1);
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(DailyRewardsInterface::Survivor(), first);
  // The true makes the search include inactive objects, so a leftover copy that was merely hidden
  // would be counted too.
  EXPECT_EQ(world.FindObjectsOfType<DailyRewards>(true).size(), 1u);
}

TEST_F(DailyRewardsCarrier, WithNoneInTheSceneTheInstanceIsAHiddenNewOne) {
  auto made = DailyRewards::instance();
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->gameObject().activeSelf());
  EXPECT_EQ(DailyRewards::instance(), made);
}

}  // namespace
