/*
 * Checks that constructing a World puts global Static and StaticRef values back to their initial
 * state. The first world's block changes globals of several types and then ends; the globals
 * outlive it, and the second world's constructor has to restore them.
 */
#include "engine/static.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "support/world_fixture.h"

namespace {

struct Panel : engine::Component {
  static engine::StaticRef<Panel> instance;
  void Awake() override {
    // The first Panel to wake takes the slot, and later ones leave it alone.
    if (!instance) instance = this;
  }
};
engine::StaticRef<Panel> Panel::instance;

enum class Status { NotLoaded, Loaded };

engine::Static<bool> g_flag{false};
engine::Static<Status> g_status{Status::NotLoaded};
// Starts at 7 and not at 0, so that a reset to the type's default would not pass for a reset to
// the initial value.
engine::Static<int> g_count{7};
engine::Static<std::vector<int>> g_list;
engine::Static<std::function<int()>> g_callback;
engine::Static<std::shared_ptr<int>> g_shared;

// What one test leaves behind, the next world must not see.
TEST(Static, EveryNewWorldPutsEachValueBackAsItWasMade) {
  {
    engine::World first;
    first.CreateGameObject("Panel")->AddComponent<Panel>();
    ASSERT_TRUE(Panel::instance);
    EXPECT_EQ(Panel::instance->name(), "Panel");
    g_flag = true;
    g_status = Status::Loaded;
    g_count = g_count + 1;
    g_list.push_back(1);
    g_callback = [] { return 5; };
    g_shared = std::make_shared<int>(3);
    EXPECT_TRUE(g_flag);
    EXPECT_TRUE(g_status == Status::Loaded);
    EXPECT_EQ(g_count, 8);
    EXPECT_EQ(g_callback(), 5);
    EXPECT_EQ(*g_shared, 3);
  }
  // A copy is a snapshot: it keeps the old value when the next world resets the original.
  auto snapshot = g_count;
  engine::World second;
  EXPECT_EQ(snapshot, 8);
  EXPECT_FALSE(Panel::instance);
  EXPECT_FALSE(g_flag);
  EXPECT_TRUE(g_status == Status::NotLoaded);
  EXPECT_EQ(g_count, 7);
  EXPECT_TRUE(g_list.empty());
  EXPECT_FALSE(g_callback);
  EXPECT_FALSE(g_shared);
}

}  // namespace
