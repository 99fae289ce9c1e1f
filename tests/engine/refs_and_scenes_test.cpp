/*
 * Pins down when a Ref stops resolving and what name and type lookups return, across destruction,
 * scene loads and hidden objects. The tests build objects in the fixture's world, ask for a
 * change, step frames or seconds, and then look again through the Refs they kept. Destroy and
 * LoadScene take effect later than the call, so the stepping between request and check is part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include "engine/bind.h"
#include "engine/recorder.h"
#include "support/world_fixture.h"

using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;

namespace {

class RefsAndScenes : public testing_support::WorldTest {};

TEST_F(RefsAndScenes, DestroyIsDeferredToTheEndOfTheFrame) {
  Ref<Recorder> rec;
  Ref<GameObject> child;
  Build([&](engine::World& w) {
    rec = w.CreateGameObject("Box")->AddComponent<Recorder>(&journal);
    child = w.CreateGameObject("Lid", &rec->transform());
  });
  Frames(1);
  bool readableAfterRequest = false;
  rec->onUpdate = [&](Recorder& r) {
    // The hook asks for the destroy from inside the object's own Update, then reads the object
    // again in the same call, where it must still resolve.
    r.world().Destroy(Ref<GameObject>(&r.gameObject()));
    readableAfterRequest = static_cast<bool>(rec) && r.gameObject().name() == "Box";
  };
  Frames(1);
  EXPECT_TRUE(readableAfterRequest);
  EXPECT_FALSE(rec);
  // Lid was never destroyed by name; it goes because its parent Box does.
  EXPECT_FALSE(child);
  // A dead Ref tests false quietly, but calling through it throws.
  EXPECT_THROW(rec->name(), engine::MissingReference);
  EXPECT_THAT(journal, testing::IsSupersetOf({"Box.OnDisable", "Box.OnDestroy"}));
}

TEST_F(RefsAndScenes, DestroyAfterSecondsWaitsOnScaledTime) {
  auto go = world.CreateGameObject("Smoke");
  world.Destroy(go, 1.0f);
  // 0.9 s of the 1 s delay runs here. The 5 s at scale 0 add nothing, and the last 0.2 s bring the
  // scaled total to 1.1 s.
  Seconds(0.9);
  EXPECT_TRUE(go);
  world.time().set_timeScale(0.0f);
  Seconds(5);
  EXPECT_TRUE(go);
  world.time().set_timeScale(1.0f);
  Seconds(0.2);
  EXPECT_FALSE(go);
}

TEST_F(RefsAndScenes, SceneLoadIsDeferredAndUnloadsAllButPersistentObjects) {
  Ref<GameObject> keeper, keeperChild, plain;
  world.RegisterScene("One", [&](engine::World& w) {
    keeper = w.CreateGameObject("Keeper");
    keeperChild = w.CreateGameObject("KeeperChild", &keeper->transform());
    // Only Keeper is marked. KeeperChild has to survive through its parent.
    w.DontDestroyOnLoad(keeper);
    plain = w.CreateGameObject("Plain");
  });
  world.RegisterScene("Two", [&](engine::World& w) { w.CreateGameObject("Fresh"); });
  Load("One");
  EXPECT_EQ(world.activeSceneName(), "One");
  bool ranAfterRequest = false;
  auto rec = plain->AddComponent<Recorder>(&journal);
  rec->onUpdate = [&](Recorder& r) {
    r.world().LoadScene("Two");
    // Read straight after the request: the old scene must still be the active one until the load
    // happens.
    ranAfterRequest = r.world().activeSceneName() == "One";
  };
  Frames(2);
  EXPECT_TRUE(ranAfterRequest);
  EXPECT_EQ(world.activeSceneName(), "Two");
  EXPECT_FALSE(plain);
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(keeperChild);
  EXPECT_TRUE(world.Find("Fresh"));
}

TEST_F(RefsAndScenes, MarkingAChildToOutliveLoadsKeepsItsRootAndTheWholeTree) {
  world.RegisterScene("One", [&](engine::World& w) {
    auto root = w.CreateGameObject("Root");
    w.CreateGameObject("Marked", &root->transform());
    auto sibling = w.CreateGameObject("Sibling", &root->transform());
    w.CreateGameObject("Grandchild", &sibling->transform())->AddComponent<Recorder>(&journal);
    w.CreateGameObject("Other");
  });
  world.RegisterScene("Two", [](engine::World& w) { w.CreateGameObject("Fresh"); });
  Load("One");
  // Refs are taken before the loads, so that later checks prove the same objects survived and not
  // new ones with equal names.
  const Ref<GameObject> root = world.Find("Root"), marked = world.Find("Root/Marked"),
                        sibling = world.Find("Root/Sibling"),
                        grandchild = world.Find("Root/Sibling/Grandchild"),
                        other = world.Find("Other");
  // The mark is put on a child, yet the tree is kept from Root down, so Sibling and Grandchild
  // stay too.
  world.DontDestroyOnLoad(marked);
  Load("Two");
  Load("Two");  // and again: the mark stays
  EXPECT_TRUE(root && marked && sibling && grandchild);
  EXPECT_EQ(grandchild->transform().parent(), &sibling->transform());
  EXPECT_FALSE(other);
  // The second load of Two unloads the first Fresh, so the count stays at two and does not grow to
  // three.
  EXPECT_EQ(world.Roots().size(), 2u);  // the kept tree and the new scene's Fresh
  EXPECT_EQ(world.Find("Root/Sibling/Grandchild"), grandchild);
  EXPECT_THAT(journal, testing::Not(testing::Contains("Grandchild.OnDestroy")));
}

TEST_F(RefsAndScenes, ARefToADestroyedTargetEqualsNullptr) {
  auto object = world.CreateGameObject("Crate");
  Ref<Recorder> component = object->AddComponent<Recorder>(&journal);
  auto unloaded = world.CreateGameObject("Left");
  // Both operand orders are tried here and below, since nullptr may stand on either side.
  EXPECT_TRUE(object != nullptr && nullptr != component && !(object == nullptr));
  world.Destroy(object);
  Frames(1);
  EXPECT_TRUE(object == nullptr);
  EXPECT_TRUE(nullptr == object);
  EXPECT_FALSE(object != nullptr);
  EXPECT_TRUE(component == nullptr);
  EXPECT_EQ(component == nullptr, !component);
  // Left was not marked to persist, so loading an empty scene ends it: a second way to die besides
  // Destroy.
  Load("Empty", [](engine::World&) {});
  EXPECT_TRUE(unloaded == nullptr);
  // A Ref whose target is gone compares equal to one that never had a target.
  EXPECT_EQ(unloaded, Ref<GameObject>());
}

// An unload goes root by root: what a dying component's OnDestroy can reach of the roots before
// it is gone, and lookups no longer find it.
TEST_F(RefsAndScenes, AnUnloadedRootIsGoneForTheOnesAfterIt) {
  Ref<GameObject> first;
  // Both flags start false and are set only in Second's OnDestroy, so the test also fails if that
  // hook never runs.
  bool first_gone = false, first_unfound = false;
  world.RegisterScene("One", [&](engine::World& w) {
    first = w.CreateGameObject("First");
    auto second = w.CreateGameObject("Second")->AddComponent<Recorder>(&journal);
    second->onDestroy = [&](Recorder& r) {
      first_gone = !first;
      // The lookup that includes inactive objects is used, so First cannot be missed merely
      // because it was switched off.
      first_unfound = !r.world().FindIncludingInactive("First");
    };
  });
  Load("One");
  Load("Empty", [](engine::World&) {});
  EXPECT_TRUE(first_gone);
  EXPECT_TRUE(first_unfound);
}

TEST_F(RefsAndScenes, UnknownOrEmptySceneNameIsRefusedAndChangesNothing) {
  Load("Home", [](engine::World& w) { w.CreateGameObject("Stays"); });
  for (const std::string name : {"", "Nowhere"}) {
    // The refusal shows in the return value at once. The frame after it proves that no load was
    // queued either.
    EXPECT_FALSE(world.LoadScene(name));
    Frames(1);
    EXPECT_EQ(world.activeSceneName(), "Home");
    EXPECT_TRUE(world.Find("Stays"));
  }
  EXPECT_TRUE(Logged("there is no scene named \"Nowhere\""));
}

TEST_F(RefsAndScenes, FindSeesActiveObjectsAndPaths) {
  Build([](engine::World& w) {
    auto canvas = w.CreateGameObject("Canvas");
    auto panel = w.CreateGameObject("Panel", &canvas->transform());
    w.CreateGameObject("OkBtn", &panel->transform());
    auto hidden = w.CreateGameObject("Hidden");
    hidden->SetActive(false);
    w.CreateGameObject("OkBtn", &hidden->transform());
  });
  // A path may start below a root: Panel is a child of Canvas and is found without naming Canvas.
  EXPECT_TRUE(world.Find("Panel/OkBtn"));
  EXPECT_TRUE(world.Find("Canvas/Panel/OkBtn"));
  EXPECT_FALSE(world.Find("Hidden"));
  // The second OkBtn is not switched off itself; its inactive parent is enough to hide it from
  // Find.
  EXPECT_FALSE(world.Find("Hidden/OkBtn"));
  EXPECT_TRUE(world.FindIncludingInactive("Hidden/OkBtn"));
  // Two objects are called OkBtn. The one under Hidden is skipped, so the match has Panel as its
  // parent.
  EXPECT_EQ(world.Find("OkBtn")->transform().parent()->gameObject().name(), "Panel");
}

TEST_F(RefsAndScenes, OwnerBoundCallableDoesNothingOnceItsOwnerIsGone) {
  int calls = 0;
  std::function<void()> callback;
  Build([&](engine::World& w) {
    auto rec = w.CreateGameObject("Owner")->AddComponent<Recorder>(&journal);
    // The callable is kept outside the world and outlives its owner. Bind ties it to rec, so the
    // second call below does nothing and the count stays at 1.
    callback = engine::Bind(rec, [&calls] { ++calls; });
  });
  callback();
  world.Destroy(world.Find("Owner"));
  Frames(1);
  callback();
  EXPECT_EQ(calls, 1);
}

TEST_F(RefsAndScenes, TypedLookupsFindComponentsOnSelfChildrenAndScene) {
  Build([&](engine::World& w) {
    auto root = w.CreateGameObject("Root");
    auto kid = w.CreateGameObject("Kid", &root->transform());
    kid->AddComponent<Recorder>(&journal, "first");
    auto off = w.CreateGameObject("Off", &root->transform());
    off->AddComponent<Recorder>(&journal, "hidden");
    // Switched off, Off drops out of the default lookups but counts when true is passed, which
    // gives 1 against 2 below.
    off->SetActive(false);
  });
  auto root = world.Find("Root");
  // GetComponent looks at the object itself only. Root carries no Recorder, though its children
  // do.
  EXPECT_FALSE(root->GetComponent<Recorder>());
  EXPECT_EQ(root->GetComponentInChildren<Recorder>()->gameObject().name(), "Kid");
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
  EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<Recorder>(true).size(), 2u);
}

}  // namespace
