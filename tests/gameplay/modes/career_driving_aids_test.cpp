/*
 * Plays career levels through on-screen buttons and direct controller calls, and checks jump,
 * reset, brake, boost, praise and radio by their effect on the truck, the buttons and the logged
 * events. The fixture starts each test in level 0 with the objective closed; some tests then load
 * another truck, mode or a bare scene. Waits are chosen just past a lock or effect, so their
 * lengths matter: the jump and reset locks count play time and stop in a pause, while the praise
 * counts real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/pointer.h"
#include "gameplay/modes/level_scene_fixture.h"
#include "gameplay/vehicle/player_stats.h"
#include "platform/vehicle/car_nos.h"
#include "state/sound_manager.h"

// The driving aids of the levels, on the scenes and trucks as the game builds them.

namespace {

using engine::Vector3;
using testing_support::Tap;
using testing_support::TextOf;

class CareerDrivingAids : public testing_support::LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    PlayCareer(0);
    Tap(world, "ObjectiveOk");
  }
  // Looked up afresh on each call, because a test that loads a level again gets another truck.
  engine::Ref<engine::Rigidbody> Body() { return Truck()->Rigid(); }
  float Height() { return career().Korv_Player->transform().position().y; }
  int JumpClicks() {
    int n = 0;
    for (const auto& e : Events()) n += e == "ZR_CarJumpClick";
    return n;
  }
  // Sends the event to each component on the control, so the caller need not know which one
  // handles it.
  static void Press(engine::GameObject& control) {
    for (const auto& c : control.components()) c->OnPointerDown({});
  }
  static void Release(engine::GameObject& control) {
    for (const auto& c : control.components()) c->OnPointerUp({});
  }
};

TEST_F(CareerDrivingAids, EightCarJumpsCountDownAndAskForAnInterstitialEveryFourth) {
  const int before = InterstitialRequests();
  std::vector<std::string> shown;
  std::vector<int> asked;
  // The request comes on the press that turns AD back into 3, so the total steps up at presses 4
  // and 8.
  for (int press = 1; press <= 8; ++press) {
    ASSERT_TRUE(Tap(world, "JumpCar")) << press;
    shown.push_back(TextOf(world, "JumpCar/Counter"));
    asked.push_back(InterstitialRequests() - before);
    // Outlasts the four-second lock; a shorter wait would make the next Tap fail.
    Seconds(4.1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "AD", "3", "2", "1", "AD", "3"}));
  EXPECT_EQ(asked, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2}));
  EXPECT_EQ(JumpClicks(), 8);
}

TEST_F(CareerDrivingAids, TheJumpButtonIsLockedForFourSecondsOfPlay) {
  // Called directly, past the button, so the second call tests the lock inside CarJump itself; the
  // Tap below tests the button.
  career().CarJump();
  career().CarJump();  // during the lock: nothing, not even the counter
  EXPECT_EQ(career().count, 2);
  EXPECT_EQ(JumpClicks(), 1);
  EXPECT_FALSE(Tap(world, "JumpCar"));
  Seconds(2.0);
  career().PauseBtn();
  Seconds(10.0);  // a pause stretches the lock
  EXPECT_FALSE(career().canJump);
  career().ResumeBtn();
  // 2.0 + 2.1 makes 4.1 s of play; the ten paused seconds add nothing.
  Seconds(2.1);
  EXPECT_TRUE(career().canJump);
  EXPECT_TRUE(Tap(world, "JumpCar"));
}

// Light enough for the fixed impulse: even the heaviest truck leaves the ground well clear.
TEST_F(CareerDrivingAids, ACarJumpLiftsARealLevelTruckClear) {
  for (int truck : {0, 9}) {
    SCOPED_TRACE(truck);
    PlayCareer(0, truck);
    // Taken at rest before the jump, so the 0.8 below is the rise itself, whatever the truck's own
    // height.
    const float ground = Height();
    career().CarJump();
    float highest = ground;
    bool allWheelsUp = false;
    // Two seconds of frames, sampled one by one because the peak and the moment off the ground
    // could fall between longer steps.
    for (int i = 0; i < 120; ++i) {
      Frames(1);
      highest = std::max(highest, Height());
      if (!Truck()->isGrounded) allWheelsUp = true;
    }
    EXPECT_GT(highest - ground, 0.8f);
    EXPECT_TRUE(allWheelsUp);
  }
}

// The move is 3 up and 1 along world z, with the rotation kept: the truck is still upside down
// afterwards. The body is kinematic at first and is released within a quarter second, well before
// the button unlocks.
TEST_F(CareerDrivingAids, AResetLiftsTheTruckAsItLiesAndLocksItsButton) {
  career().Korv_Player->transform().set_rotation(engine::Euler(0, 0, 180));  // on its roof
  Frames(1);
  const Vector3 before = career().Korv_Player->transform().position();
  ASSERT_TRUE(Tap(world, "ResetButton"));
  const Vector3 after = career().Korv_Player->transform().position();
  EXPECT_NEAR(after.y - before.y, 3.0f, 1e-3f);
  EXPECT_NEAR(after.z - before.z, 1.0f, 1e-3f);
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_TRUE(Body()->isKinematic());
  EXPECT_LT(career().Korv_Player->transform().up().y, -0.99f);
  Seconds(0.25);
  EXPECT_FALSE(Body()->isKinematic());
  EXPECT_FALSE(career().ResetButton->interactable());
  career().PauseBtn();
  Seconds(5.0);
  EXPECT_FALSE(career().ResetButton->interactable());
  career().ResumeBtn();
  // 0.25 + 1.8 gives 2.05 s of play, enough for the lock to end; the five paused seconds do not
  // count.
  Seconds(1.8);
  EXPECT_TRUE(career().ResetButton->interactable());
}

TEST_F(CareerDrivingAids, EverySecondResetAsksForAnInterstitial) {
  const int before = InterstitialRequests();
  std::vector<int> asked;
  for (int press = 1; press <= 4; ++press) {
    ASSERT_TRUE(Tap(world, "ResetButton"));
    asked.push_back(InterstitialRequests() - before);
    Seconds(2.1);
  }
  EXPECT_EQ(asked, (std::vector<int>{0, 1, 1, 2}));
}

TEST_F(CareerDrivingAids, TheBrakePedalSetsTheDragWhileHeld) {
  engine::GameObject& pedal = career().Brake->gameObject();
  Press(pedal);
  EXPECT_FLOAT_EQ(Body()->drag(), 2.5f);
  EXPECT_TRUE(career().Brake->isPressing);
  Release(pedal);
  EXPECT_FLOAT_EQ(Body()->drag(), 0.01f);
}

TEST_F(CareerDrivingAids, TheNosTapBoostsForASecondAndAHalfThenRestsAtTwenty) {
  auto nos = career().Korv_Player->GetComponentInChildren<vehicle::CarNos>();
  auto tyres = career().Korv_Player->GetComponent<game::PlayerStats>()->TyreEffect;
  auto wheel = Truck()->FrontLeftWheelCollider;
  // A start value unlike both 50 and 20, so the last check shows that the boost ends at a set 20
  // and does not restore what was there before.
  nos->torqueMultiplier = 35.0f;
  ASSERT_TRUE(Tap(world, "NosController"));
  EXPECT_FLOAT_EQ(nos->torqueMultiplier, 50.0f);
  EXPECT_TRUE(tyres->activeSelf());
  EXPECT_TRUE(career().NosController->isPressing);
  EXPECT_FALSE(career().NosController->CanUseNos);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(wheel->transform().localScale().y, 2.0f);
  // 1.6 s after the tap, just past the boost's end.
  Seconds(1.1);
  EXPECT_FLOAT_EQ(nos->torqueMultiplier, 20.0f);
  EXPECT_FALSE(tyres->activeSelf());
  EXPECT_FLOAT_EQ(wheel->transform().localScale().y, 1.0f);
  EXPECT_FALSE(career().NosController->isPressing);
  EXPECT_TRUE(career().NosController->CanUseNos);
}

// A press in the moments before the truck spawns finds no truck: the steps that need it wait.
TEST_F(CareerDrivingAids, AidsBeforeTheTruckSpawnsDoWhatTheyCanWithoutAFault) {
  // Loads the scene directly and stops after two frames, while there is still no truck for the
  // calls below to act on.
  game::SaveData::CurrentLevel = 0;
  world.LoadScene(game::SceneName::CareerMode);
  Frames(2);
  ASSERT_FALSE(career().Korv_Player);
  career().ResetBtn();
  career().BrakeOn();
  career().BrakeOff();
  career().NosActivate(50.0f);
  career().CarJump();
  Seconds(kStartUpSeconds + 2.0);
  for (const auto& entry : world.log().Captured())
    EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
  EXPECT_TRUE(career().ResetButton->interactable());
  EXPECT_TRUE(career().NosController->CanUseNos);
  // The press was counted although there was no truck to lift.
  EXPECT_EQ(TextOf(world, "JumpCar/Counter"), "2");
}

TEST_F(CareerDrivingAids, APraiseShowsForTwoSecondsOfRealTimeAndDropsASecondOne) {
  career().AmazingJump();
  career().PauseBtn();  // real time: a pause does not keep it up
  Seconds(1.0);
  career().CrazyJump();
  EXPECT_TRUE(career().Amazing->activeSelf());
  EXPECT_FALSE(career().Crazy->activeSelf());
  // 2.05 s since the first praise. The flag has cleared, so the next praise is accepted where the
  // one at 1 s was dropped.
  Seconds(1.05);
  EXPECT_FALSE(career().Amazing->activeSelf());
  EXPECT_FALSE(career().IsInJump);
  career().GreatJump();
  EXPECT_TRUE(career().Great->activeSelf());
}

TEST_F(CareerDrivingAids, OverManyFlightsEachPraiseComesAboutAQuarterOfTheTime) {
  int seen[4] = {};
  for (int i = 0; i < 400; ++i) {
    career().RandomJump();
    const engine::Ref<engine::GameObject> popUps[] = {career().Amazing, career().Wow,
                                                      career().Great, career().Crazy};
    for (int k = 0; k < 4; ++k) seen[k] += popUps[k]->activeSelf();
    // Longer than a praise stays up; otherwise the next call would be dropped and the old pop-up
    // counted twice.
    Seconds(2.05);
  }
  for (int k = 0; k < 4; ++k) {
    // An even split of 400 gives 100 each; the margin of 30 leaves room for chance.
    EXPECT_GT(seen[k], 70) << k;
    EXPECT_LT(seen[k], 130) << k;
  }
}

// The truck add-on asks for the praise on a flight's 40th airborne step, once however long it
// flies; the open world counts no flights.
TEST_F(CareerDrivingAids, ALongFallBringsOnePraiseAndNoneInTheOpenWorld) {
  for (int mode : {2, 1}) {
    SCOPED_TRACE(mode);
    Play(mode, 0);
    career().Korv_Player->transform().set_position({0, 60, 0});
    int praises = 0;
    bool was = false;
    for (int i = 0; i < 5 * 60; ++i) {
      Frames(1);
      // Counts only the change from off to on, so a praise that stays up for many frames counts
      // once. Five seconds leave time for a wrong second one to show.
      if (career().IsInJump && !was) ++praises;
      was = career().IsInJump;
    }
    EXPECT_EQ(praises, mode == 2 ? 1 : 0);
  }
}

TEST_F(CareerDrivingAids, TheRadioPlaysTheNextTrack) {
  auto& source = *game::SoundManager::instance->GameplaySource;
  // Copied before the tap, since the same source then holds the new clip.
  const std::string playing = source.clip().name();
  ASSERT_TRUE(Tap(world, "RadioBtn"));
  EXPECT_NE(source.clip().name(), playing);
  EXPECT_TRUE(source.isPlaying());
}

}  // namespace
