/*
 * Checks tweens, sequences and TweenAnimation by starting them on objects in a test world, moving
 * time on by known amounts and comparing the animated value with the one worked out by hand. A
 * tween made through Tweens needs no further call to start; options such as delay, ease and loops
 * are chained on before the next frame. Most tests use the linear ease, so that the value expected
 * at a given moment is a simple fraction of the way.
 */
#include "engine/anim/tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/tween_animation.h"
#include "engine/ui/image.h"
#include "support/world_fixture.h"

using engine::Ease;
using engine::Image;
using engine::Ref;
using engine::Tweens;
using engine::Vector3;

namespace {

class TweenTest : public testing_support::WorldTest {
 protected:
  Ref<Image> MakeImage(const char* name = "FadeImage") {
    return world.CreateGameObject(name)->AddComponent<Image>();
  }
};

TEST(Eases, EveryEaseRunsFromZeroToOne) {
  // The loop covers the eases up to OutBounce, so one declared after it would need this bound
  // moved.
  for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(engine::EaseValue(ease, 0.0f), 0.0f, 1e-5f) << e;
    EXPECT_NEAR(engine::EaseValue(ease, 1.0f), 1.0f, 1e-5f) << e;
    EXPECT_NEAR(engine::EaseValue(ease, 2.0f), 1.0f, 1e-5f) << e;  // clamped
  }
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::Linear, 0.25f), 0.25f);
  // OutQuad gives 1 - 0.5 * 0.5 = 0.75, and InQuad mirrors it with 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(engine::EaseValue(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoots, then settles
}

TEST_F(TweenTest, AnUnscaledFadeWithADelayRunsWhilePlayIsFrozen) {
  auto image = MakeImage();
  image->color.a = 0.0f;
  int completions = 0;
  // SetUpdate(true) puts the tween on unscaled time, and that covers its delay as well as the
  // fade.
  Tweens::Fade(image, 1.0f, 0.5f)
      .SetDelay(1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(true)
      .OnComplete([&] { ++completions; });
  world.time().set_timeScale(0.0f);
  Seconds(1.0);
  EXPECT_EQ(image->color.a, 0.0f);
  // This is 0.25 s into a fade of 0.5 s, so alpha is halfway from 0 to 1.
  Seconds(0.25);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-3f);
  Seconds(0.25);
  EXPECT_EQ(image->color.a, 1.0f);
  EXPECT_EQ(completions, 1);
  // A further second shows that a finished tween does not report its completion again.
  Seconds(1.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AScaledTweenStandsStillAtTimeScaleZeroAndReadsItsStartAfterTheDelay) {
  auto bar = MakeImage("Speed_Bar");
  auto tween = Tweens::Fill(bar, 0.8f, 0.3f).SetDelay(0.2f).SetEase(Ease::Linear);
  bar->set_fillAmount(0.5f);
  world.time().set_timeScale(0.0f);
  // Ten times the delay passes in real time, yet the scaled tween has not even begun.
  Seconds(2.0);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(bar->fillAmount(), 0.5f);
  world.time().set_timeScale(1.0f);
  Seconds(0.1);
  bar->set_fillAmount(0.0f);  // changed during the delay: the tween starts from here
  // By now 0.35 s of scaled time have passed: 0.2 s of delay and 0.15 s of the 0.3 s tween.
  // Halfway from 0 to 0.8 is 0.4; a start read when the tween was made would give 0.65.
  Seconds(0.25);
  EXPECT_NEAR(bar->fillAmount(), 0.4f, 1e-2f);
  Seconds(0.15);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.8f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ASequenceWithInsertsFadesInHoldsAndFadesOut) {
  auto fade = MakeImage();
  fade->color = engine::Color::Black().WithAlpha(0.0f);
  bool hidden = false;
  // The parts are placed by absolute time: dark rises from 0 to 0.5 s, holds until 1 s and falls
  // until 1.5 s. The sequence's own SetUpdate governs its parts, which do not set it themselves.
  Tweens::MakeSequence()
      .Insert(0.0f, Tweens::Fade(fade, 1.0f, 0.5f).SetEase(Ease::Linear))
      .Insert(1.0f, Tweens::Fade(fade, 0.0f, 0.5f).SetEase(Ease::Linear))
      .SetUpdate(true)
      .OnComplete([&] { hidden = true; });
  world.time().set_timeScale(0.0f);
  Seconds(0.25);
  EXPECT_NEAR(fade->color.a, 0.5f, 1e-3f);
  // At 0.75 s neither fade is running, and the first one's end value must stay.
  Seconds(0.5);
  EXPECT_EQ(fade->color.a, 1.0f);
  Seconds(0.5);
  EXPECT_NEAR(fade->color.a, 0.5f, 1e-3f);  // the second fade starts from full dark
  EXPECT_FALSE(hidden);
  Seconds(0.25);
  EXPECT_EQ(fade->color.a, 0.0f);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(fade->color.r, 0.0f);  // the colour itself is kept
}

TEST_F(TweenTest, SequencePartsFollowInOrderWithJoinsIntervalsAndCallbacks) {
  auto a = world.CreateGameObject("A");
  auto b = world.CreateGameObject("B");
  std::vector<std::string> calls;
  // Append starts where the part before it ends, and Join starts together with the last appended
  // part. So A scales from 0 to 1 s, B from 0 to 0.5 s, the interval lasts until 1.5 s, and "end"
  // is called there, just before the completion.
  auto seq = Tweens::MakeSequence()
                 .AppendCallback([&] { calls.push_back("begin"); })
                 .Append(Tweens::Scale(a, 2.0f, 1.0f))
                 .Join(Tweens::Scale(b, 3.0f, 0.5f).SetLoops(-1))  // plays once in a sequence
                 .AppendInterval(0.5f)
                 .AppendCallback([&] { calls.push_back("end"); })
                 .OnComplete([&] { calls.push_back("complete"); });
  Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"begin"});
  Seconds(0.5);
  EXPECT_FLOAT_EQ(b->transform().localScale().x, 3.0f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 2.0f);
  // The interval still holds back "end", although both scales are done.
  EXPECT_EQ(calls.size(), 1u);
  Seconds(0.5);
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end", "complete"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, ALoopingSequenceStartsEachRoundFromTheTop) {
  auto badge = world.CreateGameObject("Badge");
  int rounds = 0;
  int completions = 0;
  // Each round lasts 0.5 s. At 0.75 s the second round is half done, and the scale is 1.5 because
  // that round went back to 1 first; going on from 2 would leave it at 2.
  Tweens::MakeSequence()
      .AppendCallback([&] { ++rounds; })
      .Append(Tweens::Scale(badge, 2.0f, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2)
      .OnComplete([&] { ++completions; });
  Seconds(0.75);
  EXPECT_EQ(rounds, 2);
  EXPECT_NEAR(badge->transform().localScale().x, 1.5f, 1e-3f);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(badge->transform().localScale().x, 2.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ACompletionCallbackCanChainTheNextTween) {
  auto fade = MakeImage("Fade");
  fade->color.a = 0.0f;
  // The first fade ends at 1.5 s. The one made in its callback waits until 1.9 s and ends at 2.2
  // s, so adding a tween while others are being updated must work.
  Tweens::Fade(fade, 1.0f, 0.5f).SetDelay(1.0f).SetUpdate(true).OnComplete([&] {
    Tweens::Fade(fade, 0.0f, 0.3f).SetDelay(0.4f).SetUpdate(true);
  });
  Seconds(1.5);
  EXPECT_EQ(fade->color.a, 1.0f);
  Seconds(0.4);
  EXPECT_EQ(fade->color.a, 1.0f);
  Seconds(0.3);
  EXPECT_EQ(fade->color.a, 0.0f);
}

TEST_F(TweenTest, KillEndsATweenWithOrWithoutItsEnd) {
  auto icon = world.CreateGameObject("Icon");
  int completions = 0;
  auto quiet = Tweens::LocalMove(icon, Vector3(10.0f), 1.0f).OnComplete([&] { ++completions; });
  Seconds(0.5);
  // Without an argument, Kill leaves the object where the tween had brought it and does not call
  // the completion.
  quiet.Kill();
  const float x = icon->transform().localPosition().x;
  Seconds(1.0);
  EXPECT_EQ(icon->transform().localPosition().x, x);
  EXPECT_EQ(completions, 0);

  auto jumped = Tweens::LocalMove(icon, Vector3(20.0f), 1.0f).OnComplete([&] { ++completions; });
  // With true, the tween jumps to its end value and calls the completion at once, without a frame
  // in between.
  jumped.Kill(true);
  EXPECT_EQ(icon->transform().localPosition().x, 20.0f);
  EXPECT_EQ(completions, 1);

  Tweens::Scale(icon, 2.0f, 1.0f);
  Tweens::LocalMove(icon, Vector3(0.0f), 1.0f);
  // Kill by target ends every tween on that object and returns how many there were, here the scale
  // and the move.
  EXPECT_EQ(Tweens::Kill(*icon, true), 2);
  EXPECT_FLOAT_EQ(icon->transform().localScale().y, 2.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsQuietly) {
  auto image = MakeImage("Gone");
  bool completed = false;
  auto tween = Tweens::Fill(image, 0.0f, 1.0f).OnComplete([&] { completed = true; });
  auto paused = Tweens::Fade(image, 0.0f, 1.0f).OnComplete([&] { completed = true; });
  // Paused so that the tween is still there to be killed after its target has gone.
  paused.Pause();
  world.Destroy(Ref<engine::GameObject>(&image->gameObject()));
  Frames(1);
  // Completing would normally write the end value to the image, which no longer exists; the kill
  // must skip that and the callback.
  EXPECT_NO_THROW(paused.Kill(true));
  Seconds(2.0);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_FALSE(Logged("Exception"));
}

TEST_F(TweenTest, AFaultInACallbackIsLoggedOnceAndEndsTheTween) {
  Tweens::DelayedCall(0.1f, [] { throw std::runtime_error("bad callback"); });
  Seconds(1.0);
  EXPECT_TRUE(Logged("Exception in tween: bad callback"));
  // One entry in a whole second shows that the tween was dropped after the throw and not tried
  // again on later frames.
  EXPECT_EQ(world.log().Captured().size(), 1u);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForthAndPauseHoldsThem) {
  auto icon = world.CreateGameObject("Pulse");
  // Odd rounds go from 1 to 2 and even ones back. At 1.5 s the scale is 1.5 on its way down, so
  // another 0.25 s after the pause brings it to 1.25.
  auto pulse =
      Tweens::Scale(icon, 2.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
  Seconds(1.5);
  EXPECT_NEAR(icon->transform().localScale().x, 1.5f, 1e-3f);
  pulse.Pause();
  EXPECT_FALSE(pulse.IsPlaying());
  Seconds(3.0);
  EXPECT_NEAR(icon->transform().localScale().x, 1.5f, 1e-3f);
  pulse.Play();
  Seconds(0.25);
  EXPECT_NEAR(icon->transform().localScale().x, 1.25f, 1e-3f);
  EXPECT_TRUE(pulse.IsActive());

  // Two rounds of 0.5 s go from 1.25 up to 3 and back, ending after 1 s at the starting scale and
  // not at the end value.
  auto twice =
      Tweens::Scale(icon, 3.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
  // The pulse scales the same icon, so it has to end before time moves on, or both would write the
  // scale.
  pulse.Kill();
  Seconds(1.0);
  EXPECT_FALSE(twice.IsActive());
  EXPECT_NEAR(icon->transform().localScale().x, 1.25f, 1e-3f);  // back where it began
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrEveryDegree) {
  auto spinner = world.CreateGameObject("Spinner");
  auto turner = world.CreateGameObject("Turner");
  // An end angle of 360 is the same orientation as 0, so the short way would not turn at all.
  // FastBeyond360 goes through every degree and stands at 180 halfway.
  Tweens::LocalRotate(spinner, Vector3(0, 0, 360), 1.0f, engine::RotateMode::FastBeyond360)
      .SetEase(Ease::Linear);
  Tweens::Rotate(turner, Vector3(0, 90, 0), 1.0f).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(spinner->transform().localEulerAngles().z, 180.0f, 0.1f);
  EXPECT_NEAR(turner->transform().eulerAngles().y, 45.0f, 0.1f);
  Seconds(0.5);
  EXPECT_NEAR(turner->transform().eulerAngles().y, 90.0f, 0.1f);
}

TEST_F(TweenTest, ATweenAnimationPlaysPausesAndPlaysAgainAfterItsEnd) {
  Ref<engine::TweenAnimation> anim;
  Build([&](engine::World& w) {
    anim = w.CreateGameObject("repairIcon")->AddComponent<engine::TweenAnimation>();
    anim->kind = engine::TweenAnimation::Kind::Scale;
    anim->endValue = Vector3(2.0f);
    anim->ease = Ease::Linear;
    // With autoPlay off, the scale must stay at 1 until Play is called.
    anim->autoPlay = false;
  });
  auto& t = anim->transform();
  EXPECT_FALSE(anim->IsPlaying());
  Seconds(1.0);
  EXPECT_EQ(t.localScale().x, 1.0f);
  anim->Play();
  Seconds(0.5);
  anim->Pause();
  Seconds(1.0);
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-3f);
  // Play after a pause goes on from the middle, so the remaining 0.5 s is enough to reach 2.
  anim->Play();
  Seconds(0.5);
  EXPECT_FALSE(anim->IsPlaying());
  EXPECT_EQ(t.localScale().x, 2.0f);
  t.set_localScale(Vector3(1.0f));
  // After the end, Play starts over. The scale was put back to 1 by hand, so half a second later
  // it is 1.5 again.
  anim->Play();
  EXPECT_TRUE(anim->IsPlaying());
  Seconds(0.5);
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-3f);
}

}  // namespace
