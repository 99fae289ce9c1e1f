/*
 * Tests coroutines and delayed calls on components: when each part runs, which clock it waits on
 * and what ends it. Runner and Delayed record their progress in a list and a counter; each test
 * starts something, moves the world by frames or seconds, and compares the record. The two
 * mechanisms differ when an object is hidden: its routines end, but its delayed calls still fire.
 */
#include <gtest/gtest.h>

#include "support/world_fixture.h"

using engine::Ref;

namespace {

// Runs a routine chosen by the test.
class Runner : public engine::Component {
 public:
  std::vector<std::string> steps;
  // Kept in the component because a coroutine lambda's captures live in the lambda object and not
  // in the coroutine's frame. Replacing body while such a routine is suspended would leave it with
  // dangling captures.
  std::function<engine::Routine(Runner&)> body;
  engine::RoutineId last = 0;
  void Begin() { last = StartCoroutine(body(*this)); }
};

class Routines : public testing_support::WorldTest {
 protected:
  Ref<Runner> MakeRunner(std::function<engine::Routine(Runner&)> body) {
    auto r = world.CreateGameObject("Runner")->AddComponent<Runner>();
    r->body = std::move(body);
    return r;
  }
};

// Leaves a mark after each wait, so the length of steps tells how far it got: one scaled second,
// then one real second.
engine::Routine Waits(Runner& r) {
  r.steps.push_back("begin");
  co_await engine::WaitSeconds(1.0);
  r.steps.push_back("scaled");
  co_await engine::WaitRealSeconds(1.0);
  r.steps.push_back("real");
}

TEST_F(Routines, FirstSegmentRunsInsideTheStartCall) {
  auto r = MakeRunner(Waits);
  r->Begin();
  EXPECT_EQ(r->steps, std::vector<std::string>{"begin"});
}

TEST_F(Routines, ScaledWaitsStandStillAtTimeScaleZeroAndRealWaitsRunOn) {
  auto r = MakeRunner(Waits);
  r->Begin();
  world.time().set_timeScale(0.0f);
  Seconds(5);
  EXPECT_EQ(r->steps.size(), 1u);
  world.time().set_timeScale(1.0f);
  Seconds(1.0);
  EXPECT_EQ(r->steps.back(), "scaled");
  world.time().set_timeScale(0.0f);
  // The second wait began only after the first ended, and it runs out although the scale is 0.
  Seconds(1.0);
  EXPECT_EQ(r->steps.back(), "real");
}

TEST_F(Routines, ScaledWaitFollowsTheTimeScale) {
  auto r = MakeRunner(Waits);
  r->Begin();
  world.time().set_timeScale(0.5f);
  // At half scale 1.9 s count as 0.95 s, short of the 1 s wait. Another 0.2 s make it 1.05 s.
  Seconds(1.9);
  EXPECT_EQ(r->steps.size(), 1u);
  Seconds(0.2);
  EXPECT_EQ(r->steps.back(), "scaled");
}

TEST_F(Routines, EndWhenTheObjectIsHiddenOrDestroyed) {
  for (bool destroy : {false, true}) {
    auto r = MakeRunner(Waits);
    r->Begin();
    if (destroy)
      world.Destroy(Ref<engine::GameObject>(&r->gameObject()));
    else
      r->gameObject().SetActive(false);
    Frames(1);
    if (!destroy) {
      r->gameObject().SetActive(true);
      // Long enough for both waits, so a routine that merely paused while hidden would show up
      // here with more steps.
      Seconds(3);
      EXPECT_EQ(r->steps, std::vector<std::string>{"begin"});
    } else {
      EXPECT_FALSE(r);
    }
  }
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
  auto r = MakeRunner(Waits);
  r->gameObject().SetActive(false);
  r->Begin();
  // Begin does call body, but that only creates the routine. Its first segment runs in
  // StartCoroutine, which refuses here, so not even "begin" is recorded.
  EXPECT_TRUE(r->steps.empty());
  EXPECT_TRUE(Logged("could not be started"));
}

TEST_F(Routines, StopAllFromInsideFinishesTheSegmentAndLaterStartsRunNormally) {
  auto r = MakeRunner([](Runner& self) -> engine::Routine {
    self.steps.push_back("a1");
    co_await engine::NextFrame();
    // This stops the calling routine too, but only at its next co_await: the rest of the segment
    // runs and "a3 never" is not reached. The routine started below comes after the stop and is
    // not affected.
    self.StopAllCoroutines();
    self.steps.push_back("a2 same segment");
    // This lambda is a temporary that is gone before the routine resumes, so it captures nothing
    // and gets the runner as a parameter.
    self.StartCoroutine([](Runner& s) -> engine::Routine {
      s.steps.push_back("b1");
      co_await engine::NextFrame();
      s.steps.push_back("b2");
    }(self));
    co_await engine::NextFrame();
    self.steps.push_back("a3 never");
  });
  r->Begin();
  Frames(3);
  EXPECT_EQ(r->steps, (std::vector<std::string>{"a1", "a2 same segment", "b1", "b2"}));
}

TEST_F(Routines, StopOneLeavesTheOthers) {
  auto r = MakeRunner([](Runner& self) -> engine::Routine {
    for (;;) {
      self.steps.push_back("tick");
      co_await engine::NextFrame();
    }
  });
  r->Begin();
  // The next Begin overwrites last, so the first id has to be saved here.
  const auto first = r->last;
  r->Begin();
  r->StopCoroutine(first);
  EXPECT_FALSE(r->IsRunning(first));
  EXPECT_TRUE(r->IsRunning(r->last));
  // Both starts have already recorded a tick. From here two frames of one routine give 2, where
  // two routines would give 4.
  r->steps.clear();
  Frames(2);
  EXPECT_EQ(r->steps.size(), 2u);
}

TEST_F(Routines, WaitUntilAndPhysicsStep) {
  bool open = false;
  auto r = MakeRunner([&open](Runner& self) -> engine::Routine {
    co_await engine::WaitUntil([&open] { return open; });
    self.steps.push_back("opened");
    const auto step = self.time().physicsStepCount();
    co_await engine::NextPhysicsStep();
    // Checks that the routine resumes exactly one step later, even though the 0.1 s below hold
    // several steps.
    self.steps.push_back(self.time().physicsStepCount() == step + 1 ? "stepped" : "wrong step");
  });
  r->Begin();
  Frames(3);
  EXPECT_TRUE(r->steps.empty());
  open = true;
  Frames(1);
  EXPECT_EQ(r->steps, std::vector<std::string>{"opened"});
  Seconds(0.1);
  EXPECT_EQ(r->steps.back(), "stepped");
}

TEST_F(Routines, ExceptionInsideARoutineIsLoggedAndEndsOnlyThatRoutine) {
  auto r = MakeRunner([](Runner& self) -> engine::Routine {
    co_await engine::NextFrame();
    self.steps.push_back("before");
    // Thrown after a resume, so it surfaces inside a frame and not in Begin; the frames go on and
    // the message reaches the log.
    throw engine::MissingReference("gone");
  });
  r->Begin();
  Frames(3);
  EXPECT_EQ(r->steps, std::vector<std::string>{"before"});
  EXPECT_TRUE(Logged("Exception in Runner (Runner).routine: gone"));
}

// Delayed calls by name.
class Delayed : public engine::Component {
 public:
  int fired = 0;
  Delayed() {
    RegisterMethod("Respawn", [this] { ++fired; });
  }
};

class DelayedCalls : public testing_support::WorldTest {
 protected:
  // The world belongs to the base fixture, which is built first, so it can be used in this
  // initializer.
  Ref<Delayed> d = world.CreateGameObject("Coin")->AddComponent<Delayed>();
};

TEST_F(DelayedCalls, FireOnScaledTimeAndStandStillAtScaleZero) {
  d->Invoke("Respawn", 1.0f);
  EXPECT_TRUE(d->IsInvoking("Respawn"));
  world.time().set_timeScale(0.0f);
  Seconds(3);
  EXPECT_EQ(d->fired, 0);
  world.time().set_timeScale(1.0f);
  Seconds(1.0);
  EXPECT_EQ(d->fired, 1);
  EXPECT_FALSE(d->IsInvoking());
}

TEST_F(DelayedCalls, StillFireWhileTheObjectIsHidden) {
  d->Invoke("Respawn", 0.5f);
  d->gameObject().SetActive(false);
  Seconds(0.6);
  EXPECT_EQ(d->fired, 1);
}

TEST_F(DelayedCalls, RepeatCancelAndDieWithTheComponent) {
  d->InvokeRepeating("Respawn", 0.5f, 0.25f);
  Seconds(1.0);
  // Calls fall at 0.5, 0.75 and 1.0 s.
  EXPECT_EQ(d->fired, 3);
  d->CancelInvoke("Respawn");
  Seconds(1.0);
  EXPECT_EQ(d->fired, 3);
  d->InvokeRepeating("Respawn", 0.1f, 0.1f);
  // The Ref names the component, not Coin, so only the component is destroyed, with a repeat still
  // pending.
  world.Destroy(engine::Ref<engine::Component>(d));
  Frames(1);
  EXPECT_FALSE(d);
  Seconds(1.0);  // nothing left to call into
}

TEST_F(DelayedCalls, UnknownMethodIsLoggedNotScheduled) {
  d->Invoke("Nope", 0.1f);
  EXPECT_FALSE(d->IsInvoking());
  EXPECT_TRUE(Logged("has no method \"Nope\""));
}

}  // namespace
