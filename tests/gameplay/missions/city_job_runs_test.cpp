#include <gtest/gtest.h>

#include <string>

#include "engine/physics/rigidbody.h"
#include "engine/pointer.h"
#include "engine/settings.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/missions/timer.h"
#include "gameplay/missions/truck_offer_manager.h"
#include "gameplay/missions/typewriter_text.h"
#include "gameplay/vehicle/mardel_ui_controller.h"
#include "platform/vehicle/car_controller.h"
#include "scenes/tables/missions.h"
#include "support/city_game.h"

// The jobs of the real city, taken at the start and driven straight down the avenue.

using game::PhoneMission;
using testing_support::Tap;

namespace {

namespace tables = game::tables;

class JobRuns : public testing_support::CityGame {
 protected:
  PhoneMission& phone() { return *PhoneMission::Instance; }
  // Into the truck at the start, and the job of record number `number` rung, accepted and
  // counted down.
  void TakeJob(int number, bool openWorld = false) {
    StartJob(number, openWorld);
    Seconds(kCountdownSeconds);
  }
  // The same up to the briefing's OK, with the countdown still to come.
  void StartJob(int number, bool openWorld = false) {
    engine::Settings::Of(world).Set(
        openWorld ? "open_world_mission_numbers" : "city_mission_numbers", std::to_string(number));
    Play({.openWorld = openWorld});
    GetIn(0);
    phone().MissionTime = 0.01f;
    Frames(2);
    ASSERT_TRUE(Tap(world, "AcceptMission"));
    for (int i = 0; i < 600 && !Shown(phone().Writer->okBtn); ++i) Frames(1);
    ASSERT_TRUE(Tap(world, "StartMission"));
  }
  static constexpr double kCountdownSeconds = 7.0;
  bool Held() { return city().Korv_Player->GetComponent<engine::Rigidbody>()->isKinematic(); }
  // How far the driven truck stands from the city's checkpoint-job start.
  float FromCheckPointStart() {
    return engine::Distance(city().Korv_Player->transform().position(),
                            city().CheckPointMissionPos->transform().position());
  }
  // Keeps the accelerator down (a dustbin moment lets go of it) until `done`.
  template <class Done>
  void DriveUntil(Done done) {
    while (!done()) {
      city().Gas->isPressing = true;
      Frames(1);
    }
    city().Gas->isPressing = false;
  }
  // Drives on until the job is won or its time is up; whether it was won.
  bool DriveToSuccess() {
    DriveUntil([&] { return phone().MissionType == 0; });
    return phone().MissionSuccess;
  }
  // From rest where the truck was first taken, the accelerator held down for 3 s as a finger
  // holds it; the speed reached. Whatever a job left on the truck or on play shows here.
  float PullAway() {
    if (city().OfferPanel) city().OfferPanel->StopOffers();  // an offer would freeze play
    const engine::Transform& parked = city().DummyPlayers[0]->transform();
    city().Korv_Player->transform().set_position(parked.position());
    city().Korv_Player->transform().set_rotation(parked.rotation());
    auto body = city().Korv_Player->GetComponent<engine::Rigidbody>();
    body->set_velocity(engine::Vector3(0.0f));
    body->set_angularVelocity(engine::Vector3(0.0f));
    Frames(1);
    city().Gas->OnPointerDown({});
    Seconds(3.0);
    city().Gas->OnPointerUp({});
    return city().Korv_Player->GetComponent<vehicle::CarController>()->speed;
  }
  // The job's time runs out with nobody driving, and Continue is tapped on its result.
  void FailAndContinue() {
    game::Timer::Instance->time = 0.01f;
    Seconds(2.1);
    ASSERT_FALSE(phone().MissionSuccess);
    ASSERT_TRUE(Tap(world, "ContinueBtn"));
  }
};

TEST_F(JobRuns, EveryPickUpJobIsWonWithAStraightDriveFromTheStart) {
  for (const int number : {3, 4, 5, 6, 7, 8, 9}) {
    SCOPED_TRACE(number);
    TakeJob(number);
    EXPECT_TRUE(DriveToSuccess()) << "objective "
                                  << game::Timer::Instance->GenericObjectiveText->text();
  }
}

TEST_F(JobRuns, TheOpenWorldsJobsAreWonTheSameWay) {
  for (const int number : {4, 7, 9}) {
    SCOPED_TRACE(number);
    TakeJob(number, true);
    EXPECT_TRUE(DriveToSuccess());
  }
}

TEST_F(JobRuns, TheCoinJobCountsEachCoinOnTheHudAndEveryCoinPaysTen) {
  game::SaveData::Coins = 0;
  TakeJob(3);
  DriveUntil([&] { return phone().CoinCollectValue == 3; });
  EXPECT_EQ(game::Timer::Instance->GenericObjectiveText->text(), "3 / 6");
  EXPECT_EQ(city().coins, 30);
  EXPECT_EQ(game::SaveData::Coins, 30);
}

TEST_F(JobRuns, ACityCoinOutsideACoinJobPaysAndComesBackWithoutCounting) {
  engine::Settings::Of(world).Set("city_mission_numbers", "3");
  Play();
  GetIn(0);
  auto coin = world.Find("Coin1");
  ASSERT_TRUE(coin);
  // Past the speed camera, which would hold play with its panel.
  city().Korv_Player->transform().set_position(coin->transform().position() -
                                               engine::Vector3(0, 0, 10));
  DriveUntil([&] { return !coin->activeSelf(); });
  EXPECT_EQ(phone().MissionType, 0);
  EXPECT_EQ(city().coins, 10);
  EXPECT_EQ(phone().CoinCollectValue, 0);
  Seconds(10.1);
  EXPECT_TRUE(coin->activeSelf());
}

TEST_F(JobRuns, ATrashBagJobCountsItsBagsAlsoWithoutTheJobsHud) {
  TakeJob(5);
  world.Destroy(engine::Ref<engine::GameObject>(&game::Timer::Instance->gameObject()));
  Frames(1);
  auto bag = world.Find("TrashBag1");
  DriveUntil([&] { return !bag->activeSelf(); });
  EXPECT_EQ(phone().TrashBagCollectValue, 1);
  EXPECT_FALSE(Logged("Exception"));
}

// The city's checkpoint job puts the truck just short of its first gate, held through the
// countdown; the open world has no countdown to let it go, so its truck stays where it is, free.
TEST_F(JobRuns, TheCitysCheckpointJobStartsTheTruckShortOfItsGatesUntilTheCountdownEnds) {
  StartJob(7);
  EXPECT_LT(FromCheckPointStart(), 0.5f);
  Seconds(1.0);
  EXPECT_TRUE(Held());
  Seconds(kCountdownSeconds);
  EXPECT_FALSE(Held());
  EXPECT_TRUE(DriveToSuccess());

  TakeJob(7, true);
  EXPECT_GT(FromCheckPointStart(), 100.0f);
  EXPECT_FALSE(Held());
}

// A job's end gives the truck back as it was: a failure, with nobody having driven, and a win,
// once its gift boxes are closed, leave no hold, brake, drag or slowed play behind.
TEST_F(JobRuns, AfterAFailedOrAWonJobTheTruckPullsAwayAsItDoesWithoutAJob) {
  Play();
  phone().IsAcceptActive = false;
  GetIn(0);
  const float free = PullAway();
  EXPECT_GT(free, 25.0f);

  // A speed job, the coin job, and the jobs that place the truck: at the checkpoints' start and
  // at the mega ramp.
  for (const int number : {0, 3, 7, 9}) {
    SCOPED_TRACE(number);
    TakeJob(number);
    FailAndContinue();
    EXPECT_NEAR(PullAway(), free, 1.0f);
  }

  TakeJob(3);
  ASSERT_TRUE(DriveToSuccess());
  Seconds(4.1);
  ASSERT_TRUE(Tap(world, "ContinueBtn"));
  ASSERT_TRUE(Tap(world, "CroseBTN"));
  EXPECT_NEAR(PullAway(), free, 1.0f);
}

}  // namespace
