/*
 * Checks the camera's shake and the blast that sets it off. InduceStress adds to a receiver's
 * trauma, which is held between 0 and 1 and runs down by 1 a second of play; while it lasts, the
 * receiver adds an offset to its own local position and rotation and takes it back again. A
 * TraumaInducer waits for its delay, plays the particle systems below it and passes stress to
 * receivers by distance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/particle_system.h"
#include "gameplay/vehicle/stress_receiver.h"
#include "gameplay/vehicle/trauma_inducer.h"
#include "support/world_fixture.h"

using engine::Ref;
using engine::Vector3;
using game::StressReceiver;

namespace {

// Euler offsets as small signed angles.
float Signed(float degrees) {
  // Euler angles come back from 0 to 360, so a turn of -5 degrees reads 355 and is brought back to
  // -5 here.
  return degrees > 180.0f ? degrees - 360.0f : degrees;
}

class Shake : public testing_support::WorldTest {
 protected:
  Ref<StressReceiver> receiver;
  void SetUp() override {
    Build([&](engine::World& w) {
      auto rig = w.CreateGameObject("Korv_Camera");
      receiver =
          w.CreateGameObject("CameraShake", &rig->transform())->AddComponent<StressReceiver>();
      // A resting place other than zero shows that the shake is added to the position and does not
      // replace it; Offset subtracts it again.
      receiver->transform().set_localPosition({0, 1, 0});
    });
    Frames(1);
  }
  Vector3 Offset() const { return receiver->transform().localPosition() - Vector3(0, 1, 0); }
};

TEST_F(Shake, FullTraumaShakesWithinItsLimitsAndDiesOutWhereItStarted) {
  // The 5 is cut to 1, so stress can't add up beyond a full shake.
  receiver->InduceStress(5.0f);
  EXPECT_EQ(receiver->_trauma, 1.0f);
  float widest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    const Vector3 p = Offset();
    const Vector3 r = receiver->transform().localEulerAngles();
    for (int k = 0; k < 3; ++k) {
      // The limits at full trauma are 0.75 on each axis of the position and 5 degrees on each
      // angle, with a little room for rounding.
      EXPECT_LE(std::abs(p[k]), 0.75f + 1e-4f);
      EXPECT_LE(std::abs(Signed(r[k])), 5.0f + 1e-3f);
      widest = std::max(widest, std::abs(p[k]));
    }
  }
  // Without this a receiver that never moved would pass the limit checks above.
  EXPECT_GT(widest, 0.05f);
  // The 30 frames used up half of the trauma, so one more second is enough to end it.
  Seconds(1.0);
  EXPECT_EQ(receiver->_trauma, 0.0f);
  EXPECT_LT(engine::Magnitude(Offset()), 1e-4f);
  EXPECT_LT(
      engine::Angle(receiver->transform().localRotation() * engine::kForward, engine::kForward),
      1e-2f);
}

TEST_F(Shake, ALandingsShakeLastsAThirdOfASecondAndTheCamerasOwnMotionStays) {
  receiver->InduceStress(0.3f);
  Frames(5);
  // The camera is moved in the middle of the shake. The receiver may take back only its own last
  // offset, or this move of 2 would be lost with it.
  receiver->transform().set_localPosition(receiver->transform().localPosition() + Vector3(2, 0, 0));
  Seconds(0.3);
  EXPECT_EQ(receiver->_trauma, 0.0f);
  // Trauma is already 0; one more frame lets the last offset be taken out.
  Frames(1);
  EXPECT_LT(engine::Distance(Offset(), Vector3(2, 0, 0)), 1e-4f);
  // Negative stress stops at 0 and leaves no debt for the next shake to pay off.
  receiver->InduceStress(-1.0f);
  EXPECT_EQ(receiver->_trauma, 0.0f);
}

TEST_F(Shake, NoTraumaShakesNothingWhateverTheExponent) {
  // 0 to the power 0 is 1, so an exponent of 0 would give a full shake without trauma unless that
  // case is caught.
  receiver->TraumaExponent = 0.0f;
  Frames(10);
  EXPECT_EQ(Offset(), Vector3(0.0f));
  EXPECT_EQ(receiver->_lastPosition, Vector3(0.0f));
}

TEST_F(Shake, AFrozenGameHoldsTheShakeStill) {
  receiver->InduceStress(0.5f);
  Frames(2);
  world.time().set_timeScale(0.0f);
  Frames(1);
  // Read after the first frozen frame, so the comparison covers frames in which time stood still
  // throughout.
  const Vector3 held = Offset();
  Frames(10);
  EXPECT_EQ(Offset(), held);
  // Only the two frames before the freeze count: 0.5 - 2/60, about 0.467.
  EXPECT_NEAR(receiver->_trauma, 0.5f - 2.0f / 60.0f, 1e-4f);
}

class Blast : public testing_support::WorldTest {};

TEST_F(Blast, AfterItsDelayItPlaysItsEffectsAndShakesReceiversByNearness) {
  Ref<game::TraumaInducer> inducer;
  Ref<engine::ParticleSystem> smoke;
  std::vector<Ref<StressReceiver>> receivers;
  Build([&](engine::World& w) {
    auto blast = w.CreateGameObject("Blast");
    blast->transform().set_position({10, 0, 0});
    inducer = blast->AddComponent<game::TraumaInducer>();
    smoke =
        w.CreateGameObject("Smoke", &blast->transform())->AddComponent<engine::ParticleSystem>();
    // Otherwise the smoke would start by itself and the check before the delay would fail.
    smoke->playOnAwake = false;
    // At 0, half the range, the range itself, beyond it, and a hidden one on the spot.
    for (float d : {0.0f, 22.5f, 45.0f, 46.0f, 0.0f}) {
      auto go = w.CreateGameObject("Receiver");
      go->transform().set_position({10 + d, 0, 0});
      receivers.push_back(go->AddComponent<StressReceiver>());
    }
    receivers.back()->gameObject().SetActive(false);
  });
  Seconds(0.9);
  EXPECT_FALSE(smoke->isPlaying());
  // Stops at the first frame with trauma, because each further frame would take 1/60 off the exact
  // values below. The limit of 12 frames ends the loop if the blast never comes.
  for (int i = 0; i < 12 && receivers[0]->_trauma == 0.0f; ++i) Frames(1);
  EXPECT_TRUE(smoke->isPlaying());
  EXPECT_FLOAT_EQ(receivers[0]->_trauma, 0.6f);
  // The stress falls with the square of the distance: at 22.5 of 45 it is 1 - 0.5 * 0.5 = 0.75 of
  // the full 0.6, and at 45 it reaches 0.
  EXPECT_FLOAT_EQ(receivers[1]->_trauma, 0.6f * 0.75f);
  EXPECT_EQ(receivers[2]->_trauma, 0.0f);
  EXPECT_EQ(receivers[3]->_trauma, 0.0f);
  // This one stands right on the blast but is inactive, so it gets nothing.
  EXPECT_EQ(receivers[4]->_trauma, 0.0f);
  Seconds(5.0);  // once only
  EXPECT_EQ(receivers[0]->_trauma, 0.0f);
  EXPECT_EQ(smoke->playCount(), 1);
}

TEST_F(Blast, AZeroRangeReachesOnlyAReceiverOnTheSpot) {
  Ref<StressReceiver> here, near;
  Build([&](engine::World& w) {
    auto inducer = w.CreateGameObject("Blast")->AddComponent<game::TraumaInducer>();
    inducer->Range = 0.0f;
    inducer->Delay = 0.0f;
    here = w.CreateGameObject("Here")->AddComponent<StressReceiver>();
    near = w.CreateGameObject("Near")->AddComponent<StressReceiver>();
    near->transform().set_position({0.5f, 0, 0});
  });
  Frames(2);
  // Not compared with 0.6 exactly, as some trauma may already have run down in the two frames.
  EXPECT_GT(here->_trauma, 0.5f);
  // Distance 0 over range 0 is 0/0, which is NaN in floating point; once in the position it would
  // stay there.
  EXPECT_FALSE(std::isnan(here->transform().localPosition().x));
  EXPECT_EQ(near->_trauma, 0.0f);
}

}  // namespace
