/*
 * Checks the city from arrival through getting in and out of trucks, with frames and seconds
 * stepped by the test itself. Arrive leaves the city waiting and frozen, Play goes on to running
 * play, and GetIn seats the driver in the truck of a slot. A slot pairs a parked truck, which
 * stays in the scene, with a driven copy that exists between entry and CarExit. The two meet in
 * the stored preferences, where a truck's health is kept under its slot and name, so tests write a
 * record before the step that reads it.
 */
#include "gameplay/modes/city_controller.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "gameplay/world/dummy_car.h"
#include "platform/vehicle/settings.h"
#include "support/city_game.h"

using engine::Vector3;
using game::CityController;

namespace {

class City : public testing_support::CityGame {};

TEST_F(City, TheStartParksTheChosenTruckAtTheSpawnAndWaitsFrozenBehindTheObjective) {
  Arrive({.car = 3});
  // Time stands still until SkipObjective, so the arrival state below can be read without play
  // moving on.
  EXPECT_EQ(world.time().timeScale(), 0.0f);
  EXPECT_FALSE(Shown(city().FakeLoading));
  EXPECT_TRUE(Shown(city().Env));
  EXPECT_TRUE(Shown(city().Objective_Panel));
  EXPECT_TRUE(Shown(city().Character));
  EXPECT_FALSE(Shown(city().CarEnterBtn));
  EXPECT_FALSE(Shown(city().Timer));
  EXPECT_TRUE(Shown(city().Fuel) && Shown(city().Damage) && Shown(city().StuntSpawn));
  EXPECT_TRUE(EventLogged("ZR_CityModeStarted"));
  EXPECT_EQ(city().DummyCarIndex, 3);
  auto parked = city().ParkedTruck(3);
  EXPECT_LT(engine::Distance(parked->transform().position(),
                             city().PlayerSpawnPos->transform().position()),
            1e-4f);
  // The slot's marker is up while its Zone object is still hidden, so the two have to be switched
  // separately.
  auto zone = city().ParkedZone(3);
  EXPECT_TRUE(Shown(zone->Indicator));
  EXPECT_FALSE(Shown(zone->Zone));
  EXPECT_EQ(zone->Indicator->GetComponent<engine::Renderer>()->material(), city().greenMat);
  EXPECT_EQ(city().hud->playerController, city().Character);

  // Closing the objective is what starts play: the time scale goes from 0 to 1 in the same call,
  // with no frame in between.
  city().SkipObjective();
  EXPECT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_FALSE(Shown(city().Objective_Panel));
}

TEST_F(City, AFirstVisitShowsTheDogChoiceInsteadOfTheObjective) {
  Arrive({.dogChosen = false});
  EXPECT_TRUE(Shown(city().PetSelection));
  EXPECT_FALSE(Shown(city().Objective_Panel));
  // The driver stays hidden as well, unlike on a later visit, where he stands ready behind the
  // objective.
  EXPECT_FALSE(Shown(city().Character));
  EXPECT_FALSE(Shown(city().FakeLoading));
}

// A store from an older game, or an edited one, may name a truck the city has no slot for.
TEST_F(City, AStoredTruckWithoutASlotParksTheFirstTruckAndTheVisitStillStarts) {
  for (int car : {11, -1, 1000}) {
    SCOPED_TRACE(car);
    Arrive({.car = car});
    EXPECT_TRUE(Logged("no parked truck for the stored truck " + std::to_string(car)));
    // The fallback is written back to DummyCarIndex, so later code that indexes by it gets slot 0
    // and not the stored 11, -1 or 1000.
    EXPECT_EQ(city().DummyCarIndex, 0);
    EXPECT_FALSE(Shown(city().FakeLoading));
    EXPECT_TRUE(Shown(city().ParkedZone(0)->Indicator));
    world.log().StartCapture();
  }
}

TEST_F(City, TheControlSchemeFollowsTheStoredControlAndAnUnknownOneLeavesItAlone) {
  Arrive();
  vehicle::Settings::set_controlScheme(vehicle::ControlScheme::Tilt);
  for (int control : {0, 1, 2, 3, -1}) {
    SCOPED_TRACE(control);
    // Read again on each pass, because the passes build on one another: 0, 1 and 2 each set a
    // scheme, and then 3 and -1 must both leave the one that 2 set.
    const auto before = vehicle::Settings::controlScheme();
    game::SaveData::Control = control;
    city().SetControls();
    EXPECT_EQ(vehicle::Settings::controlScheme(),
              control >= 0 && control <= 2 ? static_cast<vehicle::ControlScheme>(control) : before);
  }
}

TEST_F(City, EachSlotDrivesItsTemplateAndEnteringSwapsTheParkedTruckForIt) {
  Play({.car = 1});
  struct Case {
    int slot;
    const char* truck;
  };
  // The slot number is not the truck number: slots 10 and 0 both drive Truck1, while slot 7 drives
  // Truck3 and slot 4 drives Truck5.
  for (const Case& c : {Case{7, "Truck3(Clone)"}, Case{10, "Truck1(Clone)"},
                        Case{4, "Truck5(Clone)"}, Case{0, "Truck1(Clone)"}}) {
    SCOPED_TRACE(c.slot);
    GetIn(c.slot);
    ASSERT_TRUE(city().Korv_Player);
    EXPECT_EQ(city().Korv_Player->name(), c.truck);
    auto parked = city().ParkedTruck(c.slot);
    EXPECT_LT(engine::Distance(city().Korv_Player->transform().position(),
                               parked->transform().position()),
              0.5f);
    // The parked truck is hidden, not destroyed, since CarExit needs it again.
    EXPECT_FALSE(Shown(parked));
    EXPECT_FALSE(Shown(city().Character));
    EXPECT_TRUE(Shown(city().Korv_Canvas) && Shown(city().Korv_Camera));
    EXPECT_EQ(city().hud->playerController, city().Korv_Player);
    // The chosen truck's number, whichever parked truck the driver took.
    EXPECT_TRUE(EventLogged("ZR_CityCarEnter1"));
    // The driver has to be out before the next slot is entered, and the frame lets the exit
    // finish.
    city().CarExit();
    Frames(1);
  }
}

TEST_F(City, GettingOutParksTheTruckWhereItStoppedAndPutsTheDriverBesideIt) {
  Play();
  GetIn(0);
  const auto parked = city().ParkedTruck(0);
  // Taken before the driven truck is turned, so that the check after the exit compares with the
  // heading the truck was first parked in.
  const engine::Quaternion parkedFacing = parked->transform().rotation();
  city().Korv_Player->transform().set_position({30.0f, 0.0f, -200.0f});
  city().Korv_Player->transform().set_rotation(engine::Euler(0, 90, 0));
  Frames(1);
  // Read after the frame, so any movement made in that step is already part of the expected place.
  const Vector3 stopped = city().Korv_Player->transform().position();
  const size_t keys = prefs().values().size();
  city().CarExit();
  // The driven truck is gone as soon as CarExit returns; the parked one is looked at a frame
  // later.
  EXPECT_FALSE(city().Korv_Player);
  Frames(1);
  EXPECT_TRUE(Shown(parked));
  EXPECT_LT(engine::Distance(parked->transform().position(), stopped), 1e-3f);
  // Only the place is carried over. The driven truck was turned to 90 degrees, yet the parked one
  // still faces the way it did at the start.
  EXPECT_LT(engine::Angle(parked->transform().forward(), parkedFacing * engine::kForward), 1e-2f);
  EXPECT_TRUE(Shown(city().ParkedZone(0)->Indicator));
  EXPECT_LT(engine::Distance(city().Character->transform().position(),
                             city().ParkedZone(0)->PlayerSpawnPos->transform().position()),
            0.1f);
  EXPECT_TRUE(Shown(city().Character) && Shown(city().CharacterCanvas));
  EXPECT_FALSE(Shown(city().Korv_Canvas));
  EXPECT_EQ(city().hud->playerController, city().Character);
  EXPECT_EQ(prefs().values().size(), keys);  // getting out writes no record
}

TEST_F(City, EachParkedTruckKeepsItsOwnHealthAcrossTheSwitches) {
  Play();
  struct Case {
    int stored;  // under the record of slot 0's truck
    int comesBack;
  };
  // Values from 1 to 8 come back as stored. Anything outside that range, here 0, -3 and 1000,
  // counts as no usable record and gives the full 8.
  for (const Case& c :
       {Case{5, 5}, Case{8, 8}, Case{1, 1}, Case{0, 8}, Case{-3, 8}, Case{1000, 8}}) {
    SCOPED_TRACE(c.stored);
    // The key is made of the slot number and the driven truck's name, including the "(Clone)" the
    // copy carries.
    prefs().SetInt("DamageSet0Truck1(Clone)", c.stored);
    GetIn(0);
    EXPECT_EQ(Health(), c.comesBack);
    // The bar is health over 8, so a stored 5 fills 0.625 of it.
    EXPECT_FLOAT_EQ(city().healthImage->fillAmount(), c.comesBack / 8.0f);
    city().CarExit();
    Frames(1);
  }
  // The same template in slot 5 keeps a record of its own.
  prefs().SetInt("DamageSet0Truck1(Clone)", 5);
  // With 5 in slot 0 and 2 in slot 5, a key built from the truck's name alone would mix the two
  // up, as both slots drive Truck1.
  prefs().SetInt("DamageSet5Truck1(Clone)", 2);
  GetIn(5);
  EXPECT_EQ(Health(), 2);
  EXPECT_TRUE(city().repairIconAnim->IsPlaying());  // 3 or less pulses
  city().CarExit();
  Frames(1);
  GetIn(0);
  EXPECT_EQ(Health(), 5);
  EXPECT_FLOAT_EQ(city().healthImage->fillAmount(), 0.625f);
  EXPECT_FALSE(city().repairIconAnim->IsPlaying());
}

TEST_F(City, AnOfferedTruckIsRestoredFiveSecondsAfterEachEntry) {
  Play();
  GetIn(2);
  // Written after the entry, so the 4 can reach the truck only through the delayed restore.
  prefs().SetInt("DamageSet2Truck3(Clone)", 4);
  city().OfferTruckEnter();
  Seconds(2.0);
  city().OfferTruckEnter();
  // 2.0 + 3.05 s puts this just past the first offer's five seconds, with the second offer's
  // restore still to come at 7 s.
  Seconds(3.05);
  EXPECT_EQ(Health(), 4);  // the first one's five seconds
  // The record is changed between the two restores; otherwise the second would read 4 again and
  // could not be told from the first.
  prefs().SetInt("DamageSet2Truck3(Clone)", 6);
  Seconds(2.0);
  EXPECT_EQ(Health(), 6);  // and the second one's
  EXPECT_EQ(city().hud->playerController, city().Korv_Player);
}

// The player may get out in the five seconds; the restore then has no truck to reach.
TEST_F(City, AnOfferRestoreAfterThePlayerGotOutLeavesTheDriverAsHeIs) {
  Play();
  GetIn(2);
  city().OfferTruckEnter();
  Seconds(1.0);
  city().CarExit();
  // Six seconds after the offer, so the restore has come due with the driver on foot.
  Seconds(5.0);
  EXPECT_EQ(city().hud->playerController, city().Character);
  EXPECT_FALSE(Logged("Exception"));
}

TEST_F(City, ThePlayClockRunsOnlyWhileItsGroupIsShown) {
  Play();
  const float before = city().currentTime;  // the load's own frame
  Seconds(10.0);
  // Exact equality is meant: with the Timer group hidden, not even one frame's time may be added.
  EXPECT_EQ(city().currentTime, before);
  city().Timer->SetActive(true);
  Seconds(2.0);
  // The tolerance is a little more than one frame at 60 frames a second.
  EXPECT_NEAR(city().currentTime - before, 2.0f, 0.02f);
  city().currentTime = 63.5f;
  // 63.5 + 1.6 is 65.1 s, shown as whole seconds: one minute and five.
  Seconds(1.6);
  EXPECT_EQ(city().TimerText->text(), "01:05");
}

TEST_F(City, TheDriversInputsAreLetGo) {
  Play();
  for (auto* b : {&city().Gas, &city().Brake, &city().Left, &city().Right}) (*b)->isPressing = true;
  city().ResetKorvInput();
  for (auto* b : {&city().Gas, &city().Brake, &city().Left, &city().Right})
    EXPECT_FALSE((*b)->isPressing);
}

}  // namespace
