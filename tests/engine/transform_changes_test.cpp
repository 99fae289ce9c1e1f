/*
 * Tests how a change to one transform reaches the ones below it, through three views: the change
 * counter, registered watchers, and world values read afterwards. The fixture builds the chain
 * Root, Child, Leaf and a separate Other, so each test can tell effects below the changed
 * transform from effects above or beside it. Destruction takes effect in a later frame, so the
 * watcher lifetime test steps one before it looks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/world_fixture.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

class Watcher : public engine::TransformWatcher {
 public:
  // Records the name of the transform reported, which lets a test see both how often and for which
  // object it was told.
  void TransformChanged(Transform& t) override { heard.push_back(t.gameObject().name()); }
  std::vector<std::string> heard;
};

class TransformChanges : public testing_support::WorldTest {
 protected:
  Ref<GameObject> root, child, leaf, other;
  void SetUp() override {
    root = world.CreateGameObject("Root");
    child = world.CreateGameObject("Child", &root->transform());
    leaf = world.CreateGameObject("Leaf", &child->transform());
    other = world.CreateGameObject("Other");
  }
};

TEST_F(TransformChanges, EveryKindOfChangeTicksTheTransformAndAllBelowIt) {
  // All entries run in turn on the same child, so each must really alter what the earlier ones
  // left: writing an equal value does not tick, and the entry would then fail.
  const std::vector<std::pair<const char*, std::function<void(Transform&)>>> changes = {
      {"local position",
       [](Transform& t) {
         t.set_localPosition({1, 2, 3});
       }},
      {"position",
       [](Transform& t) {
         t.set_position({4, 5, 6});
       }},
      {"local rotation", [](Transform& t) { t.set_localRotation(engine::Euler(0, 30, 0)); }},
      {"euler angles",
       [](Transform& t) {
         t.set_localEulerAngles({10, 0, 0});
       }},
      {"rotation", [](Transform& t) { t.set_rotation(engine::Euler(0, 0, 50)); }},
      {"both",
       [](Transform& t) {
         t.SetPositionAndRotation({7, 7, 7}, engine::Euler(0, 90, 0));
       }},
      {"scale",
       [](Transform& t) {
         t.set_localScale({2, 2, 2});
       }},
      {"translate",
       [](Transform& t) {
         t.Translate({0, 1, 0});
       }},
      {"rotate",
       [](Transform& t) {
         t.Rotate({0, 15, 0});
       }},
      {"look at",
       [](Transform& t) {
         t.LookAt({100, 0, 0});
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const auto c = child->transform().changeCount();
    const auto l = leaf->transform().changeCount();
    const auto r = root->transform().changeCount();
    change(child->transform());
    // Only a difference is checked, because one call may tick the counter more than once.
    EXPECT_NE(child->transform().changeCount(), c);
    EXPECT_NE(leaf->transform().changeCount(), l);
    // Changes travel downwards only, so the parent's counter must stand still.
    EXPECT_EQ(root->transform().changeCount(), r);
  }
  // Setting what is there already changes nothing.
  const auto before = leaf->transform().changeCount();
  child->transform().set_localPosition(child->transform().localPosition());
  child->transform().set_localScale(child->transform().localScale());
  EXPECT_EQ(leaf->transform().changeCount(), before);
  // A new parent is a change, wherever the world position stays.
  child->transform().SetParent(&other->transform());
  // Child was moved, not Leaf, yet Leaf ticks because it hangs below Child.
  EXPECT_NE(leaf->transform().changeCount(), before);
}

TEST_F(TransformChanges, WatchersHearChangesAboveThemUntilTheyLetGo) {
  Watcher on_leaf, also_on_leaf, on_other;
  leaf->transform().Watch(on_leaf);
  leaf->transform().Watch(also_on_leaf);
  other->transform().Watch(on_other);
  root->transform().set_position({1, 0, 0});
  // The move was made two levels up, but the watcher is told about the transform it watches, not
  // about Root.
  EXPECT_EQ(on_leaf.heard, std::vector<std::string>{"Leaf"});
  EXPECT_EQ(also_on_leaf.heard, std::vector<std::string>{"Leaf"});
  EXPECT_TRUE(on_other.heard.empty());
  leaf->transform().Unwatch(on_leaf);
  leaf->transform().set_localPosition({0, 3, 0});
  // Still 1 after Unwatch, while the other watcher on the same transform goes on to 2.
  EXPECT_EQ(on_leaf.heard.size(), 1u);
  EXPECT_EQ(also_on_leaf.heard.size(), 2u);
  // Watching another transform lets go of the first.
  other->transform().Watch(also_on_leaf);
  leaf->transform().set_localPosition({0, 4, 0});
  other->transform().set_localPosition({0, 4, 0});
  // A watcher follows one transform at a time. Leaf's move to y = 4 is therefore not heard, and
  // the third entry comes from Other.
  EXPECT_EQ(also_on_leaf.heard, (std::vector<std::string>{"Leaf", "Leaf", "Other"}));
  EXPECT_EQ(&other->transform(), also_on_leaf.watched());
}

TEST_F(TransformChanges, AWatcherOutlivesItsTransform) {
  auto watcher = std::make_unique<Watcher>();
  leaf->transform().Watch(*watcher);
  // Destroying Root takes Leaf along, so the watched transform goes while its watcher lives on.
  world.Destroy(root);
  Frames(1);
  EXPECT_FALSE(leaf);
  // The link must be cleared from the transform's side, or the watcher's destructor would reach
  // into a transform that no longer exists.
  EXPECT_EQ(watcher->watched(), nullptr);
  watcher.reset();  // and lets go of nothing
}

}  // namespace

namespace {

// World values are kept between changes; every kind of change above a transform is seen in its
// next read, as though nothing were kept.
TEST_F(TransformChanges, WorldValuesReadAfterAnyChangeAboveAreFresh) {
  root->transform().set_position({10, 0, 0});
  child->transform().set_localPosition({0, 0, 5});
  leaf->transform().set_localPosition({1, 0, 0});
  EXPECT_EQ(leaf->transform().position(), Vector3(11, 0, 5));
  root->transform().set_rotation(engine::Euler(0, 90, 0));
  // A 90 degree turn about y takes (x, z) to (z, -x). Leaf's offset from Root, (1, 0, 5), becomes
  // (5, 0, -1), and adding Root's 10 gives (15, 0, -1).
  EXPECT_LT(engine::Distance(leaf->transform().position(), Vector3(15, 0, -1)), 1e-4f);
  EXPECT_LT(engine::Angle(leaf->transform().forward(), Vector3(1, 0, 0)), 1e-3f);
  child->transform().set_localScale({2, 2, 2});
  // Child's scale doubles Leaf's local x from 1 to 2, so the offset before the turn is (2, 0, 5)
  // and z ends at -2.
  EXPECT_LT(engine::Distance(leaf->transform().position(), Vector3(15, 0, -2)), 1e-4f);
  EXPECT_EQ(leaf->transform().lossyScale(), Vector3(2, 2, 2));
  other->transform().set_position({0, 3, 0});
  // False keeps the local values and lets the world position move: local (1, 0, 0) under Other at
  // (0, 3, 0) gives (1, 3, 0), and Child's scale of 2 no longer applies.
  leaf->transform().SetParent(&other->transform(), false);
  EXPECT_LT(engine::Distance(leaf->transform().position(), Vector3(1, 3, 0)), 1e-4f);
  EXPECT_EQ(leaf->transform().lossyScale(), Vector3(1, 1, 1));
}

}  // namespace
