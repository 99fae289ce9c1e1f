/*
 * Drives Animator through small state machines and checks which state it is in, how long it has
 * been there and which clip events reached the object. Make builds one object with an animator and
 * lets the test add states and transitions; the test then sets parameters and moves the world on
 * with Frames or Seconds. Parameters alone change nothing until a frame runs.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorTransition;
using engine::Ref;
using Mode = engine::AnimatorCondition::Mode;

namespace {

// Hides its own object when the fade animation says so, and counts the calls.
class Fader : public engine::Component {
 public:
  int calls = 0;
  void Awake() override {
    // The name must match the one in the clip's event, since the animator finds the method by that
    // text.
    RegisterMethod("DeactiverFading", [this] {
      ++calls;
      gameObject().SetActive(false);
    });
  }
};

class Animators : public testing_support::WorldTest {
 protected:
  // Runs setup inside the Build callback, so the states and transitions are in place by the time
  // the animator is returned.
  Ref<Animator> Make(const char* name, const std::function<void(Animator&)>& setup) {
    Ref<Animator> a;
    Build([&](engine::World& w) {
      auto go = w.CreateGameObject(name);
      a = go->AddComponent<Animator>();
      setup(*a);
    });
    return a;
  }
};

TEST_F(Animators, ParametersReadWhatWasSetAndTriggersStayUntilUsed) {
  auto a = Make("Dog", [](Animator&) {});
  // A parameter that was never set reads as false or 0.
  EXPECT_FALSE(a->GetBool("IsRunning"));
  EXPECT_EQ(a->GetInteger("Gear"), 0);
  a->SetBool("IsRunning", true);
  a->SetInteger("Gear", 3);
  a->SetFloat("Speed", 2.5f);
  a->SetTrigger("BallThrow");
  Frames(10);  // no transition uses it
  EXPECT_TRUE(a->GetBool("IsRunning"));
  EXPECT_EQ(a->GetInteger("Gear"), 3);
  EXPECT_EQ(a->GetFloat("Speed"), 2.5f);
  EXPECT_TRUE(a->GetTrigger("BallThrow"));
  a->ResetTrigger("BallThrow");
  EXPECT_FALSE(a->GetTrigger("BallThrow"));
}

TEST_F(Animators, ATriggerStartsAStateThatReturnsWhenItsClipHasPlayed) {
  auto pad = Make("JumpPad", [](Animator& a) {
    a.AddState("Idle");
    // The clip is given as name, length in seconds, whether it loops, and its events.
    a.AddState("Jump", {"Jump", 0.5f, false, {}});
    a.AddTransition({"Idle", "Jump", {{"IsJump", Mode::If, 0}}, false});
    // With no conditions and the last flag true, this move waits for the 0.5 s clip to end; the
    // move above has the flag false and goes as soon as its trigger is set.
    a.AddTransition({"Jump", "Idle", {}, true});
  });
  EXPECT_EQ(pad->currentState(), "Idle");
  pad->SetTrigger("IsJump");
  Frames(1);
  EXPECT_EQ(pad->currentState(), "Jump");
  EXPECT_FALSE(pad->GetTrigger("IsJump"));  // used up
  Seconds(0.4);
  EXPECT_EQ(pad->currentState(), "Jump");
  // The total is now about 0.6 s, past the end of the 0.5 s clip.
  Seconds(0.2);
  EXPECT_EQ(pad->currentState(), "Idle");
}

TEST_F(Animators, BoolIntAndFloatConditionsChooseTheState) {
  auto dog = Make("Dog", [](Animator& a) {
    a.AddState("Idle");
    a.AddState("Walk", {"Walk", 1.0f, true, {}});
    a.AddState("Run", {"Run", 1.0f, true, {}});
    a.AddState("Sit");
    // An empty source name means any state, which lets Run take over from Walk although no move
    // joins the two directly.
    a.AddTransition({"", "Run", {{"IsRunning", Mode::If, 0}}, false});
    a.AddTransition({"Idle", "Walk", {{"IsWalking", Mode::If, 0}}, false});
    a.AddTransition({"Run", "Idle", {{"IsRunning", Mode::IfNot, 0}}, false});
    a.AddTransition({"Walk", "Idle", {{"IsWalking", Mode::IfNot, 0}}, false});
    // Both conditions must hold at once: Tired 0.9 is above 0.5, but with Mood 1 the dog stays in
    // Idle until Mood becomes 2.
    a.AddTransition(
        {"Idle", "Sit", {{"Tired", Mode::Greater, 0.5f}, {"Mood", Mode::Equals, 2}}, false});
  });
  dog->SetBool("IsWalking", true);
  Frames(1);
  EXPECT_EQ(dog->currentState(), "Walk");
  dog->SetBool("IsRunning", true);
  Frames(1);
  EXPECT_EQ(dog->currentState(), "Run");
  Frames(5);
  EXPECT_EQ(dog->currentState(), "Run");
  // The move from any state does not restart the state it leads to.
  EXPECT_GT(dog->stateTime(), 0.05f);
  dog->SetBool("IsRunning", false);
  dog->SetBool("IsWalking", false);
  dog->SetFloat("Tired", 0.9f);
  dog->SetInteger("Mood", 1);
  Frames(2);
  EXPECT_EQ(dog->currentState(), "Idle");
  dog->SetInteger("Mood", 2);
  Frames(1);
  EXPECT_EQ(dog->currentState(), "Sit");
}

TEST_F(Animators, AnEventCallsTheObjectsMethodAndRunsAgainEachTimeTheObjectIsShown) {
  Ref<Fader> fader;
  auto a = Make("FadePanel", [&](Animator& anim) {
    fader = anim.gameObject().AddComponent<Fader>();
    // The event sits at the very end of a clip that does not loop, so it must still fire when play
    // reaches 1.0 s.
    anim.AddState("Fade", {"Fade", 1.0f, false, {{1.0f, "DeactiverFading"}}});
  });
  Seconds(0.9);
  EXPECT_TRUE(a->gameObject().activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_EQ(fader->calls, 1);
  // While the object is hidden its animation does not run, so the count stays at 1. Showing it
  // starts the state from zero, and 1.1 s later the event fires a second time.
  Seconds(2.0);
  a->gameObject().SetActive(true);
  Seconds(1.1);
  EXPECT_EQ(fader->calls, 2);
}

TEST_F(Animators, ALoopingClipFiresItsEventsEveryRound) {
  int ticks = 0;
  auto a = Make("Lights", [&](Animator& anim) {
    // The first event lies at time 0 and must fire at the start too. The second names a method
    // that nobody registers, which is logged and does not stop the others.
    anim.AddState("Blink", {"Blink", 1.0f, true, {{0.0f, "Tick"}, {0.5f, "Missing"}}});
  });
  a->RegisterMethod("Tick", [&] { ++ticks; });
  Seconds(3.5);
  EXPECT_EQ(ticks, 4);  // at 0, 1, 2 and 3 s
  EXPECT_TRUE(Logged("Animation event \"Missing\" on Lights has no receiver"));
}

TEST_F(Animators, TheClockFollowsTheUpdateModeAndTheSpeed) {
  auto scaled = Make("Scaled", [](Animator& a) { a.AddState("Only", {"Only", 10.0f, false, {}}); });
  auto unscaled = Make("Unscaled", [](Animator& a) {
    a.AddState("Only", {"Only", 10.0f, false, {}});
    a.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    a.speed = 2.0f;
  });
  world.time().set_timeScale(0.0f);
  Seconds(1.0);
  // The scaled clock gains 1 s * 0 = 0, while the unscaled one gains 1 s * speed 2 = 2 s.
  EXPECT_EQ(scaled->stateTime(), 0.0f);
  EXPECT_NEAR(unscaled->stateTime(), 2.0f, 1e-3f);
  // Asking for an unknown state is reported in the log.
  unscaled->Play("Nowhere");
  EXPECT_TRUE(Logged("has no state \"Nowhere\""));
}

}  // namespace
