// The per-frame passes visit only the components whose classes take part in them, in creation
// order, and changes made during a pass take effect as the life-cycle rules say.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/world_fixture.h"

using engine::Component;
using engine::Ref;
using testing::ElementsAre;

namespace {

std::vector<std::string>* g_journal = nullptr;

void Note(const Component& c, const char* what) {
  g_journal->push_back(c.gameObject().name() + "." + what);
}

class AllSteps : public Component {
 public:
  std::function<void()> onUpdate;
  void FixedUpdate() override { Note(*this, "FixedUpdate"); }
  void Update() override {
    Note(*this, "Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note(*this, "LateUpdate"); }
  void OnEnable() override { Note(*this, "OnEnable"); }
};
class UpdateOnly : public Component {
 public:
  void Update() override { Note(*this, "Update"); }
};
class LateOnly : public Component {
 public:
  void LateUpdate() override { Note(*this, "LateUpdate"); }
};
class NoSteps : public Component {
 public:
  void Start() override { Note(*this, "Start"); }
};
// Takes its step from a base class, and hides it.
class StepsInBase : public UpdateOnly {};
class PrivateStep : public Component {
  void FixedUpdate() override { Note(*this, "FixedUpdate"); }
};

class Passes : public testing_support::WorldTest {
 protected:
  Passes() { g_journal = &journal; }
  ~Passes() override { g_journal = nullptr; }
  template <class T>
  Ref<T> Add(const std::string& name) {
    return world.CreateGameObject(name)->AddComponent<T>();
  }
  // One frame of exactly one physics step.
  void Frame() {
    journal.clear();
    world.Frame(0.02);
  }
};

TEST_F(Passes, EachPassVisitsTheComponentsThatTakeItInCreationOrder) {
  Build([&](engine::World&) {
    Add<AllSteps>("A");
    Add<UpdateOnly>("B");
    Add<LateOnly>("C");
    Add<NoSteps>("Quiet");
    Add<StepsInBase>("Inherited");
    Add<PrivateStep>("Private");
    Add<AllSteps>("D");
  });
  world.Frame(0.0);  // the starts
  Frame();
  EXPECT_THAT(journal, ElementsAre("A.FixedUpdate", "Private.FixedUpdate", "D.FixedUpdate",
                                   "A.Update", "B.Update", "Inherited.Update", "D.Update",
                                   "A.LateUpdate", "C.LateUpdate", "D.LateUpdate"));
}

TEST_F(Passes, ChangesDuringAPassTakeEffectAsBefore) {
  Ref<UpdateOnly> early, later, doomed;
  Ref<AllSteps> mover, sleeper;
  Build([&](engine::World&) {
    early = Add<UpdateOnly>("Early");
    mover = Add<AllSteps>("Mover");
    later = Add<UpdateOnly>("Later");
    sleeper = Add<AllSteps>("Sleeper");
    doomed = Add<UpdateOnly>("Doomed");
  });
  world.Frame(0.0);
  early->set_enabled(false);
  sleeper->set_enabled(false);  // started, then switched off
  bool once = true;
  mover->onUpdate = [&] {
    if (!std::exchange(once, false)) return;
    early->set_enabled(true);    // the pass is past it: next frame
    later->set_enabled(false);   // ahead of the pass: skipped now
    sleeper->set_enabled(true);  // ahead and started: stepped now
    world.Destroy(Ref<engine::GameObject>(&doomed->gameObject()));   // steps to the frame's end
    world.CreateGameObject("Newcomer")->AddComponent<UpdateOnly>();  // starts next frame
  };
  Frame();
  EXPECT_THAT(journal,
              ElementsAre("Mover.FixedUpdate", "Mover.Update", "Sleeper.OnEnable", "Sleeper.Update",
                          "Doomed.Update", "Mover.LateUpdate", "Sleeper.LateUpdate"));
  Frame();
  EXPECT_THAT(journal, ElementsAre("Mover.FixedUpdate", "Sleeper.FixedUpdate", "Early.Update",
                                   "Mover.Update", "Sleeper.Update", "Newcomer.Update",
                                   "Mover.LateUpdate", "Sleeper.LateUpdate"));
}

}  // namespace
