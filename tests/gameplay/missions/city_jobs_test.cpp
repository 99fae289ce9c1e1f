/*
 * Plays the phone jobs in the full city scene and checks what they do to the truck, the clocks,
 * the coins, the fuel and the health. A test that picks its job does so before Play, usually takes
 * the truck with GetIn, and then lets Ring or Start work the phone by tapping its buttons. Start
 * goes through Ring, so it needs a phone with no offer or job up. The countdown eats almost 7 s of
 * the job's own time, so tests that drive afterwards wait 7 s first. To reach a failure quickly
 * they cut the job clock to 0.01 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/settings.h"
#include "gameplay/missions/count_down.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/missions/timer.h"
#include "gameplay/missions/typewriter_text.h"
#include "gameplay/world/fuel_tank.h"
#include "platform/vehicle/car_controller.h"
#include "scenes/tables/missions.h"
#include "support/city_game.h"

using game::PhoneMission;
using testing_support::Tap;

namespace {

namespace tables = game::tables;

// The phone jobs of the real city scene, with the job the test names as the only one offered.
class CityJobs : public testing_support::CityGame {
 protected:
  // The numbers are record indexes counted from 0, while MissionType is one higher: offering "0"
  // runs as type 1. The setting has to be in place before the phone draws its job.
  void Offer(const std::string& numbers) {
    engine::Settings::Of(world).Set("city_mission_numbers", numbers);
  }
  PhoneMission& phone() { return *PhoneMission::Instance; }
  game::Timer& timer() { return *game::Timer::Instance; }
  // Looked up afresh on each call through Korv_Player, which is empty while the driver is on foot,
  // so a test needs GetIn or a started job before it.
  engine::Ref<engine::Rigidbody> Body() {
    return city().Korv_Player->GetComponent<engine::Rigidbody>();
  }
  engine::Ref<vehicle::CarController> Car() {
    return city().Korv_Player->GetComponent<vehicle::CarController>();
  }
  // Cuts the offer clock to almost nothing so that two frames bring the ring. A failed ASSERT here
  // leaves only this helper; the calling test goes on.
  void Ring() {
    phone().MissionTime = 0.01f;
    Frames(2);
    ASSERT_TRUE(Shown(phone().PhonePanel));
  }
  void Start() {
    Ring();
    ASSERT_TRUE(Tap(world, "AcceptMission"));
    // The OK button shows up only after the briefing, so the loop waits for it. The limit of 600
    // frames turns a briefing that never ends into a failed tap instead of a hang.
    for (int i = 0; i < 600 && !Shown(phone().Writer->okBtn); ++i) Frames(1);
    ASSERT_TRUE(Tap(world, "StartMission"));
  }
  bool Countdown() { return Shown(city().CountDown); }
};

TEST_F(CityJobs, AJobStartHoldsTheTruckBehindTheCountdownWhileTheJobClockRuns) {
  Offer("0");
  Play();
  GetIn(0);
  Start();
  EXPECT_TRUE(Body()->isKinematic());
  EXPECT_EQ(Car()->handbrakeInput, 1.0f);
  ASSERT_TRUE(Countdown());
  EXPECT_LT(engine::Distance(city().CountDown->transform().position(),
                             city().Korv_Player->transform().position()),
            1e-3f);
  EXPECT_FALSE(Shown(city().Korv_Canvas));
  EXPECT_FALSE(Shown(city().Korv_Camera));
  // The pause flag is up although time runs at full scale. That is why the job clock keeps
  // counting while the truck is held.
  EXPECT_TRUE(city().IsPaused);
  EXPECT_EQ(world.time().timeScale(), 1.0f);

  auto countdown = city().CountDown->GetComponent<game::CountDown>();
  Seconds(0.25);
  EXPECT_TRUE(Shown(countdown->Text3) && Shown(countdown->Cam1));
  Seconds(1.9);
  EXPECT_TRUE(Shown(countdown->Text2) && !Shown(countdown->Text3));
  // The screen is dark between shots, on unscaled time.
  Seconds(1.5);
  EXPECT_GT(countdown->Fade->color.a, 0.9f);
  Seconds(0.4);
  EXPECT_TRUE(Shown(countdown->Text1));
  Seconds(1.9);
  EXPECT_TRUE(Shown(countdown->TextGo) && Shown(countdown->Cam4));
  EXPECT_TRUE(Body()->isKinematic());
  // The waits add up to 0.25 + 1.9 + 1.5 + 0.4 + 1.9 + 1.0 = 6.95 s, just past the countdown's
  // end, so the hold must be gone by now.
  Seconds(1.0);
  EXPECT_FALSE(Countdown());
  EXPECT_FALSE(Body()->isKinematic());
  EXPECT_TRUE(Shown(city().Korv_Canvas));
  EXPECT_TRUE(Shown(city().Korv_Camera));
  EXPECT_FALSE(city().IsPaused);
  // The countdown's 6.9 s came off the job's time.
  EXPECT_NEAR(timer().time, tables::kMissions[0].time - 7.0f, 0.1f);
}

TEST_F(CityJobs, ASpeedJobIsWonOnTheAvenueAndPaysIntoBothCoinCounts) {
  Offer("2");
  game::SaveData::Coins = 10;
  Play();
  GetIn(0);
  Start();
  Seconds(7.0);
  city().Gas->isPressing = true;
  // Gives the truck at most 30 s at 60 frames a second and stops at the first frame that reports
  // the win, so the speed read below is the winning one.
  for (int i = 0; i < 60 * 30 && !phone().MissionSuccess; ++i) Frames(1);
  city().Gas->isPressing = false;
  ASSERT_TRUE(phone().MissionSuccess);
  EXPECT_GE(Car()->speed, tables::kMissions[2].speedReq);
  EXPECT_TRUE(city().IsPaused);
  Seconds(4.05);
  EXPECT_EQ(game::SaveData::Coins, 10 + PhoneMission::kReward);
  EXPECT_EQ(city().coins, PhoneMission::kReward);
  // The label follows the city's own count, which began at 0, and not the saved total, which is 10
  // higher.
  EXPECT_EQ(city().Coins_Text->text(), "50");
  ASSERT_TRUE(Tap(world, "ContinueBtn"));
  EXPECT_FALSE(city().IsPaused);
  // The gift boxes, which let the truck go and resume play, take over from here.
  EXPECT_TRUE(Body()->isKinematic());
  EXPECT_EQ(world.time().timeScale(), PhoneMission::kResultTimeScale);
}

// The open world's phone runs on the same controller, without the countdown.
TEST_F(CityJobs, InTheOpenWorldASpeedJobLeavesTheTruckFreeAndOnlyItsTimeEndsIt) {
  // The open world reads its own list, so Offer, which writes the city's list, would have no
  // effect on this job.
  engine::Settings::Of(world).Set("open_world_mission_numbers", "0");
  Play({.openWorld = true});
  GetIn(0);
  Start();
  EXPECT_FALSE(Countdown());
  EXPECT_FALSE(Body()->isKinematic());
  city().Gas->isPressing = true;
  Seconds(15.0);
  city().Gas->isPressing = false;
  EXPECT_GT(Car()->speed, tables::kMissions[0].speedReq);
  EXPECT_EQ(phone().MissionType, 1);
  // 15 s are already used up, so the remainder plus half a second takes the job clock past zero.
  // The speed was reached long before, yet only this ends the job.
  Seconds(tables::kMissions[0].time - 15.0 + 0.5);
  EXPECT_FALSE(phone().MissionSuccess);
  EXPECT_EQ(phone().MissionType, 0);
  EXPECT_TRUE(Shown(phone().MissionFailTitle));
}

TEST_F(CityJobs, TheCountdownStandsStillBehindThePausePanel) {
  Offer("0");
  Play();
  GetIn(0);
  Start();
  Seconds(3.0);
  const float jobTime = timer().time;
  city().PauseBtn();
  Seconds(20.0);
  EXPECT_TRUE(Countdown());
  EXPECT_EQ(timer().time, jobTime);
  city().ResumeBtn();
  // 3.0 + 3.8 = 6.8 s of countdown have run, a little short of its 6.9 s, and the next 0.2 s
  // finish it. Had the 20 s behind the pause panel counted, it would be long over.
  Seconds(3.8);
  EXPECT_TRUE(Countdown());
  Seconds(0.2);
  EXPECT_FALSE(Countdown());
}

TEST_F(CityJobs, AJobStartedOnFootPutsTheDriverIntoHisTruck) {
  Offer("3");
  Play();
  ASSERT_FALSE(city().Korv_Player);
  Start();
  ASSERT_TRUE(city().Korv_Player);
  EXPECT_FALSE(Shown(city().Character));
  EXPECT_TRUE(Countdown());
}

TEST_F(CityJobs, PauseHoldsTheOfferClockOnlyWhileNoJobRuns) {
  Offer("0");
  Play();
  GetIn(0);
  city().PauseBtn();
  EXPECT_FALSE(phone().IsMissionTimer);
  city().ResumeBtn();
  EXPECT_TRUE(phone().IsMissionTimer);
  Start();
  // Half a second outlasts the short delay before the goal test begins, so CanCheckMission shows a
  // job in full run.
  Seconds(0.5);
  ASSERT_TRUE(phone().CanCheckMission);
  phone().IsMissionTimer = true;  // as a panel with TimerOff leaves it when it closes
  city().PauseBtn();
  EXPECT_TRUE(phone().IsMissionTimer);
  city().ResumeBtn();
  EXPECT_TRUE(phone().IsMissionTimer);
}

TEST_F(CityJobs, DuringAJobKnocksCostNothingAndTheTruckCannotBeLeft) {
  Offer("0");
  Play();
  GetIn(0);
  Start();
  Seconds(7.0);
  city().Brake->isPressing = true;  // back into the wall behind the start
  Seconds(8.0);
  city().Brake->isPressing = false;
  EXPECT_EQ(Health(), city().maxHealth);
  EXPECT_FALSE(prefs().HasKey("DamageSet0Truck1(Clone)"));
  EXPECT_FALSE(Shown(city().CarExitBtn));
  timer().time = 0.01f;
  // The result's Continue button comes about 2 s after the job clock runs out, hence the 2.1 s.
  Seconds(2.1);
  ASSERT_TRUE(Tap(world, "ContinueBtn"));
  EXPECT_TRUE(Shown(city().CarExitBtn));
}

TEST_F(CityJobs, ARejectionTheJobStartAndContinueTopUpTheHealthCopyOnly) {
  Offer("3");
  Play();
  GetIn(0);
  // At 3 or less the copy gains 3: the rejection turns 3 into 6, and Continue later turns 0 into
  // 3. The real health stays at its maximum throughout.
  city().currentHealth = 3;
  Ring();
  ASSERT_TRUE(Tap(world, "RejectMission"));
  EXPECT_EQ(city().currentHealth, 6);
  Start();
  EXPECT_EQ(city().currentHealth, 6);  // above 3: left alone
  city().currentHealth = 0;
  timer().time = 0.01f;
  Seconds(2.1);
  ASSERT_TRUE(Tap(world, "ContinueBtn"));
  EXPECT_EQ(city().currentHealth, 3);
  EXPECT_EQ(Health(), city().maxHealth);
}

// A rejection, a job's start, the result's Continue and a repair each give a tank at 30 or less
// 15 more, and leave a fuller one alone.
TEST_F(CityJobs, ARejectionTheJobStartContinueAndARepairTopALowTankUp) {
  Offer("3");
  Play();
  GetIn(0);
  game::FuelTank& tank = *city().fuelTank;
  // Sets the level right before the tap, so fuel used earlier has no part in the result. The tap
  // is checked with EXPECT because gtest's fatal assertions need a function returning void, and
  // this one returns the level.
  const auto tapWith = [&](float fuel, const char* button) {
    tank.currentFuel = fuel;
    EXPECT_TRUE(Tap(world, button)) << button;
    return tank.currentFuel;
  };
  Ring();
  EXPECT_FLOAT_EQ(tapWith(30.0f, "RejectMission"), 45.0f);
  Ring();
  ASSERT_TRUE(Tap(world, "AcceptMission"));
  for (int i = 0; i < 600 && !Shown(phone().Writer->okBtn); ++i) Frames(1);
  EXPECT_FLOAT_EQ(tapWith(31.0f, "StartMission"), 31.0f);
  timer().time = 0.01f;
  Seconds(2.1);
  EXPECT_FLOAT_EQ(tapWith(10.0f, "ContinueBtn"), 25.0f);
  for (const auto& [before, after] : {std::pair{30.0f, 45.0f}, {31.0f, 31.0f}}) {
    tank.currentFuel = before;
    city().RepairCar();
    EXPECT_FLOAT_EQ(tank.currentFuel, after) << before;
  }
}

TEST_F(CityJobs, ARepairGivesAnOfferDueWithinFifteenSecondsFifteenMore) {
  Play();
  GetIn(0);
  // The limit of 15 is inclusive: 15 becomes 30, while 20 stays. No frame runs between the two
  // lines, so the values compare exactly.
  for (const auto& [before, after] : {std::pair{10.0f, 25.0f}, {15.0f, 30.0f}, {20.0f, 20.0f}}) {
    phone().MissionTime = before;
    city().RepairCar();
    EXPECT_EQ(phone().MissionTime, after) << before;
  }
}

TEST_F(CityJobs, FallingIntoTheWaterPutsThePhoneAway) {
  Play();
  city().LevelFailed();
  EXPECT_FALSE(phone().gameObject().activeSelf());
}

TEST_F(CityJobs, TheMegaRampJobPutsTheTruckAtTheRampsFoot) {
  Offer("9");
  Play();
  GetIn(0);
  Start();
  // Measured straight after the start, before the freed truck has had time to settle.
  EXPECT_LT(engine::Distance(city().Korv_Player->transform().position(),
                             city().StuntMissionPos->transform().position()),
            1e-3f);
  EXPECT_TRUE(Shown(city().CountDown));
  Seconds(0.25);
  EXPECT_FALSE(Body()->isKinematic());  // let go, and standing on its handbrake
}

TEST_F(CityJobs, TheFirstOfferComesAfterSixtySecondsOfPlay) {
  Offer("0");
  Arrive({.dogChosen = false});
  const float left = phone().MissionTime;
  Seconds(30.0);  // the dog choice holds play
  EXPECT_EQ(phone().MissionTime, left);
  Play();
  // The two waits bracket the ring: half a second before the first offer is due, then half a
  // second after it.
  Seconds(tables::kFirstMissionTime - 0.5);
  EXPECT_FALSE(Shown(phone().PhonePanel));
  Seconds(1.0);
  EXPECT_TRUE(Shown(phone().PhonePanel));
}

}  // namespace
