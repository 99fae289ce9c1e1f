/*
 * Pins down when a component's callbacks run and in what order, mostly through Recorder components
 * that append "object.callback" to a shared journal. Objects made inside Load or Build wake once
 * the building is done, so fields and hooks set there are in place by then; objects made outside
 * wake at once. Frames then bring the starts and updates. The tests change activity, enabling or
 * existence at chosen moments, some from within a callback, and compare the whole journal.
 */
#include <gtest/gtest.h>

#include "engine/recorder.h"
#include "support/world_fixture.h"

using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;

namespace {

class Lifecycle : public testing_support::WorldTest {};

TEST_F(Lifecycle, AllWakesAndEnablesOfALoadingSceneRunBeforeAnyStart) {
  Load("Scene", [&](engine::World& w) {
    w.CreateGameObject("A")->AddComponent<Recorder>(&journal);
    w.CreateGameObject("B")->AddComponent<Recorder>(&journal);
  });
  // Waking goes object by object: A is woken and enabled before B is woken.
  EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
  journal.clear();
  Frames(2);
  // Both starts come before the first update, within the same frame; the second frame adds updates
  // alone.
  EXPECT_THAT(journal,
              ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.Update", "B.Update"));
}

TEST_F(Lifecycle, ChildUnderHiddenParentGetsNoEnableUntilParentShown) {
  Ref<GameObject> parent, child;
  Build([&](engine::World& w) {
    parent = w.CreateGameObject("Parent");
    // The parent is hidden before the child exists, so the child has not been active at any time
    // when the build ends.
    parent->SetActive(false);
    child = w.CreateGameObject("Child", &parent->transform());
    child->AddComponent<Recorder>(&journal);
  });
  Frames(1);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  // Even Awake waited for the first showing; the child's own active flag was on all along.
  EXPECT_THAT(journal, ElementsAre("Child.Awake", "Child.OnEnable"));
  parent->SetActive(false);
  EXPECT_THAT(journal, ElementsAre("Child.Awake", "Child.OnEnable", "Child.OnDisable"));
}

TEST_F(Lifecycle, HidingOwnObjectInsideOwnCallbackTakesEffectAtOnce) {
  Ref<Recorder> rec;
  Build([&](engine::World& w) {
    rec = w.CreateGameObject("Panel")->AddComponent<Recorder>(&journal);
  });
  Frames(1);
  journal.clear();
  // The hook is set after the first frame, so the hiding happens in the second. OnDisable arrives
  // at once from inside SetActive, and the remaining frames add nothing.
  rec->onUpdate = [](Recorder& r) {
    r.gameObject().SetActive(false);
    r.transform().position();  // still readable
  };
  Frames(3);
  EXPECT_THAT(journal, ElementsAre("Panel.Update", "Panel.OnDisable"));
}

TEST_F(Lifecycle, ComponentDestroyedInItsWakeGetsNothingMore) {
  Build([&](engine::World& w) {
    auto r = w.CreateGameObject("Dup")->AddComponent<Recorder>(&journal);
    // Destroying the object here cancels the OnEnable that would follow, and no OnDisable is sent
    // since it was not enabled.
    r->onAwake = [](Recorder& self) { self.world().Destroy(Ref<GameObject>(&self.gameObject())); };
  });
  Frames(2);
  EXPECT_THAT(journal, ElementsAre("Dup.Awake"));
  // The search covers hidden objects too, so an empty result means the object is gone and not
  // merely inactive.
  EXPECT_FALSE(world.FindIncludingInactive("Dup"));
}

TEST_F(Lifecycle, DisabledComponentWakesButStartsOnlyWhenEnabled) {
  Ref<Recorder> rec;
  Build([&](engine::World& w) {
    rec = w.CreateGameObject("Obj")->AddComponent<Recorder>(&journal);
    // Awake depends on the object being active, not on the component's own switch, so it still
    // runs while OnEnable and Start wait.
    rec->set_enabled(false);
  });
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("Obj.Awake"));
  rec->set_enabled(true);
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("Obj.Awake", "Obj.OnEnable", "Obj.Start", "Obj.Update"));
}

TEST_F(Lifecycle, ComponentAddedAtRuntimeWakesAtOnceAndStartsNextFrame) {
  Frames(1);
  auto go = world.CreateGameObject("Late");
  go->AddComponent<Recorder>(&journal);
  EXPECT_THAT(journal, ElementsAre("Late.Awake", "Late.OnEnable"));
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("Late.Awake", "Late.OnEnable", "Late.Start", "Late.Update"));
}

TEST_F(Lifecycle, InstantiateNamesTheCopyAndWakesAfterItsFieldsAreSet) {
  // No copy sets -1, so that value would remain if Awake had not run.
  int seenValue = -1;
  struct Holder : engine::Component {
    int value = 0;
    int* seen = nullptr;
    void Awake() override { *seen = value; }
  };
  engine::Prefab prefab{"Truck1", [&](GameObject& root) {
                          auto h = root.AddComponent<Holder>();
                          // Awake writes through this pointer, so the wake must come after the
                          // builder has filled it in; an earlier one would meet null.
                          h->seen = &seenValue;
                          h->value = 7;
                        }};
  auto copy = world.Instantiate(prefab);
  EXPECT_EQ(copy->name(), "Truck1(Clone)");
  EXPECT_EQ(seenValue, 7);
}

TEST_F(Lifecycle, FaultInsideCallbackIsLoggedAndTheFrameGoesOn) {
  Ref<Recorder> bad, good;
  Build([&](engine::World& w) {
    bad = w.CreateGameObject("Bad")->AddComponent<Recorder>(&journal);
    good = w.CreateGameObject("Good")->AddComponent<Recorder>(&journal);
  });
  // Using an empty Ref raises an error inside the callback. The world catches it, logs the object,
  // class and callback, and goes on to update Good.
  bad->onUpdate = [](Recorder&) {
    Ref<GameObject> missing;
    missing->name();
  };
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("Bad.Awake", "Bad.OnEnable", "Good.Awake", "Good.OnEnable",
                                   "Bad.Start", "Good.Start", "Bad.Update", "Good.Update"));
  EXPECT_TRUE(Logged("Exception in Bad (Recorder).Update"));
}

TEST_F(Lifecycle, PauseAndQuitReachActiveComponents) {
  struct App : engine::Component {
    std::vector<std::string>* out = nullptr;
    void OnApplicationPause(bool p) override { out->push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { out->push_back("quit"); }
  };
  Build([&](engine::World& w) { w.CreateGameObject("App")->AddComponent<App>()->out = &journal; });
  Frames(1);
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  world.Quit();
  EXPECT_THAT(journal, ElementsAre("pause", "resume", "quit"));
}

}  // namespace

namespace {

TEST_F(Lifecycle, AParentsEnableSeesItsChildrenActive) {
  Ref<GameObject> parent, child;
  bool childActiveDuringEnable = false;
  Build([&](engine::World& w) {
    parent = w.CreateGameObject("Parent");
    parent->SetActive(false);
    child = w.CreateGameObject("Child", &parent->transform());
    auto rec = parent->AddComponent<Recorder>(&journal);
    // The hook writes to locals by reference, which holds because SetActive fires it while this
    // test is still running.
    rec->onEnable = [&](Recorder&) { childActiveDuringEnable = child->activeInHierarchy(); };
  });
  // The whole branch must count as active before the parent's OnEnable runs; switching objects on
  // one at a time would let it see an inactive child.
  parent->SetActive(true);
  EXPECT_TRUE(childActiveDuringEnable);
}

}  // namespace
