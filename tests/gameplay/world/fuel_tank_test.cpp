/*
 * Builds a fuel tank with its gauge, banner and refill panel beside the phone jobs and checks how
 * fuel falls, what an empty tank does to play, and what refills and cans give back. Tests set the
 * level through SetCurrentFuel; at zero it starts a timed sequence that slows play, mutes the
 * sound and stops the phone's offer clock before the panel and then its buttons show. That
 * sequence runs on in real time even at time scale 0, so a test can step frames until the buttons
 * appear and then refill. Tests that compare exact levels over several frames switch consumption
 * off first.
 */
#include "gameplay/world/fuel_tank.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "engine/prefs.h"
#include "engine/render/particle_system.h"
#include "gameplay/world/fuel_pick.h"
#include "support/phone_scene.h"

// The tank with its gauge, banner and refill panel beside the phone jobs, in the open world
// unless a test says otherwise (the city's records are tested with the city scene).

namespace {

using engine::GameObject;
using engine::Ref;

class FuelTankTest : public testing_support::PhoneTest {
 protected:
  void BuildTank(int mode = 1) {
    BuildPhone({4}, mode);
    phone->MissionTime = 1e6f;  // no ring in the way
    Build([&](engine::World& w) {
      auto hud = w.CreateGameObject("Fuel");
      tank = hud->AddComponent<game::FuelTank>();
      tank->phoneMission = phone;
      tank->fillImage =
          w.CreateGameObject("Gauge", &hud->transform())->AddComponent<engine::Image>();
      auto icon = w.CreateGameObject("FuelIcon", &hud->transform());
      tank->fuelIcon = icon->AddComponent<engine::Image>();
      tank->fuelIconAnim = icon->AddComponent<engine::TweenAnimation>();
      // With autoPlay off the icon rests until the tank starts it, so IsPlaying tells what the
      // tank decided.
      tank->fuelIconAnim->autoPlay = false;
      tank->fuelIconAnim->loops = -1;
      auto banner = w.CreateGameObject("FuelLowText", &hud->transform());
      tank->FuelLowText = banner->AddComponent<engine::Image>();
      banner->SetActive(false);
      panel = tank->FuelRefillPanel = w.CreateGameObject("FuelRefillPanel");
      tank->fuelFillImage =
          w.CreateGameObject("fuelFillImage", &panel->transform())->AddComponent<engine::Image>();
      // The buttons object starts active under a hidden panel. UntilButtons therefore asks for
      // activeInHierarchy, since activeSelf could be true before the panel shows.
      buttons = tank->FuelFillBtn = w.CreateGameObject("FuelFillBtn", &panel->transform());
      panel->SetActive(false);
    });
    Frames(1);
    // Switched on after the first frame, so a test that reads the level right away finds exactly
    // 100 with nothing drained yet.
    tank->CanConsumeFuel(true);
  }
  // A can, and the truck's part that touches it.
  void BuildCan() {
    Build([&](engine::World& w) {
      can = w.CreateGameObject("FuelCan")->AddComponent<game::FuelPick>();
      // A one-second effect that does not loop can finish by itself; a looping one would never
      // give its copy a reason to go.
      can->HitParticle = {"FuelHit", [](GameObject& root) {
                            auto fx = root.AddComponent<engine::ParticleSystem>();
                            fx->loop = false;
                            fx->duration = 1.0f;
                          }};
      auto truck = w.CreateGameObject("Truck");
      truck->set_tag("Player");
      // The wheel gets no tag; Player sits on its parent, so a can that looked at the touching
      // collider's own tag alone would not be taken.
      part = w.CreateGameObject("Wheel", &truck->transform())->AddComponent<engine::BoxCollider>();
    });
  }
  // Calls the trigger directly, without a physics step, so the level can be read before a frame
  // drains it.
  void Take() { can->OnTriggerEnter(*part); }
  float Scale() const { return world.time().timeScale(); }
  void RunDry() {
    tank->SetCurrentFuel(0.0f);
    Frames(1);
  }
  // Gives up after 1200 frames, so a sequence that never ends fails the test's next checks instead
  // of hanging the run.
  void UntilButtons() {
    for (int i = 0; i < 60 * 20 && !buttons->activeInHierarchy(); ++i) Frames(1);
  }

  Ref<game::FuelTank> tank;
  Ref<GameObject> panel, buttons;
  Ref<game::FuelPick> can;
  Ref<engine::BoxCollider> part;
};

// The rate is half a unit a second: 50 is left after 100 s and about 0.5 after 199 s. By 200.1 s
// the drain would come to 100.05, and the exact zero shows that the level stops there and does not
// go negative.
TEST_F(FuelTankTest, AFullTankDrainsInTwoHundredSecondsOfPlay) {
  BuildTank();
  EXPECT_EQ(tank->currentFuel, 100.0f);
  EXPECT_EQ(game::FuelTank::instance, tank);
  Seconds(100.0);
  EXPECT_NEAR(tank->currentFuel, 50.0f, 0.1f);
  EXPECT_NEAR(tank->fillImage->fillAmount(), 0.5f, 0.01f);
  Seconds(99.0);
  EXPECT_GT(tank->currentFuel, 0.0f);
  Seconds(1.1);
  EXPECT_EQ(tank->currentFuel, 0.0f);
  EXPECT_TRUE(tank->Empty());
}

// Each of the three conditions is enough to stop the drain. The first two are undone before the
// next is tried, so each one is tested alone.
TEST_F(FuelTankTest, NothingDrainsDuringAJobWithConsumptionOffOrWithoutThePhone) {
  BuildTank();
  phone->CanCheckMission = true;
  Seconds(10.0);
  EXPECT_EQ(tank->currentFuel, 100.0f);
  phone->CanCheckMission = false;
  tank->CanConsumeFuel(false);
  Seconds(10.0);
  EXPECT_EQ(tank->currentFuel, 100.0f);
  tank->CanConsumeFuel(true);
  tank->phoneMission.reset();
  Seconds(10.0);
  EXPECT_EQ(tank->currentFuel, 100.0f);
}

// The limit includes 30 itself. The order of the cases matters: the pulse starts at 30, keeps on
// at 12, stops at 31 and starts again at 30. No frame runs in between, so SetCurrentFuel has to
// switch the animation itself.
TEST_F(FuelTankTest, TheIconPulsesAtThirtyOrLess) {
  BuildTank();
  tank->CanConsumeFuel(false);
  const struct {
    float fuel;
    bool pulses;
  } cases[] = {{30.01f, false}, {30.0f, true}, {12.0f, true}, {31.0f, false}, {30.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fuel);
    tank->SetCurrentFuel(c.fuel);
    EXPECT_EQ(tank->fuelIconAnim->IsPlaying(), c.pulses);
  }
}

// Play drops to a tenth at once and to a fiftieth with the banner after about a second. By four
// seconds the panel has replaced the banner and play stands still. The buttons come between 9.85 s
// (1.05 + 3.0 + 5.8) and 10.15 s.
TEST_F(FuelTankTest, AnEmptyTankSlowsThenFreezesPlayAndOffersTheRefillAfterTenSeconds) {
  BuildTank();
  RunDry();
  EXPECT_EQ(Scale(), 0.1f);
  EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
  EXPECT_FALSE(phone->IsMissionTimer);
  Seconds(1.05);
  EXPECT_EQ(Scale(), 0.02f);
  EXPECT_TRUE(tank->FuelLowText->gameObject().activeSelf());
  Seconds(3.0);
  EXPECT_FALSE(tank->FuelLowText->gameObject().activeSelf());
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Scale(), 0.0f);
  Seconds(5.8);  // 9.85 s after the tank ran dry
  EXPECT_FALSE(buttons->activeSelf());
  Seconds(0.3);
  EXPECT_TRUE(buttons->activeSelf());
  EXPECT_EQ(tank->fuelFillImage->fillAmount(), 1.0f);
}

// The refill button ends the hold as the video's does: the phone's offer clock runs again.
TEST_F(FuelTankTest, TheRefillGivesUpToAFullTankAndLetsPlayAndThePhoneGoOn) {
  // Starting at 0 goes through the whole empty-tank sequence; starting at 20 never enters it. The
  // refill must leave the same state behind in both.
  for (float start : {0.0f, 20.0f}) {
    SCOPED_TRACE(start);
    BuildTank();
    tank->CanConsumeFuel(false);
    if (start == 0.0f) {
      RunDry();
      UntilButtons();
    } else {
      tank->SetCurrentFuel(start);
    }
    tank->FuelRewarded();
    EXPECT_EQ(tank->currentFuel, 100.0f);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(phone->IsMissionTimer);
    EXPECT_TRUE(Event("ZR_FuelRefill_Ad"));
  }
}

TEST_F(FuelTankTest, AStoppedOfferClockStaysStoppedAfterTheRefill) {
  BuildTank();
  // Stopped before the tank runs dry, so the refill has to bring back the earlier state; one that
  // simply turned the clock on would fail here.
  phone->IsMissionTimer = false;
  RunDry();
  RunDry();  // a second report of the empty tank keeps what was saved first
  UntilButtons();
  tank->FuelRewarded();
  EXPECT_FALSE(phone->IsMissionTimer);
}

TEST_F(FuelTankTest, TheVideoRefillGivesALowOfferClockFifteenSeconds) {
  // The bonus is added, not set: 10 becomes 25. A clock at 15 still gets it, and one at 16 is left
  // alone.
  const struct { float clock, after; } cases[] = {{10.0f, 25.0f}, {15.0f, 30.0f}, {16.0f, 16.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock);
    BuildTank();
    RunDry();
    UntilButtons();
    phone->MissionTime = c.clock;
    tank->RefillFuelByVideo();
    EXPECT_EQ(phone->MissionTime, c.after);
    EXPECT_TRUE(phone->IsMissionTimer);
    EXPECT_EQ(tank->currentFuel, 100.0f);
    EXPECT_EQ(engine::Prefs::Of(world).GetInt("loadInterstitialAD", 0), 5);
  }
}

TEST_F(FuelTankTest, ACanAddsTenUpToAFullTankAndCountsForTheFuelJob) {
  BuildTank();
  BuildCan();
  tank->CanConsumeFuel(false);
  // 95 + 10 would be 105, so this take shows the cap at 100; the later one from 40 shows the full
  // ten.
  tank->SetCurrentFuel(95.0f);
  Take();
  EXPECT_EQ(tank->currentFuel, 100.0f);
  EXPECT_FALSE(can->gameObject().activeSelf());
  EXPECT_EQ(phone->FuelsCollectValue, 0);  // no fuel job

  can->gameObject().SetActive(true);
  phone->MissionType = game::PhoneMission::kFuelJob;
  phone->Mission5.FuelCollectValueReq = 3;
  tank->SetCurrentFuel(40.0f);
  Take();
  EXPECT_EQ(tank->currentFuel, 50.0f);
  EXPECT_EQ(phone->FuelsCollectValue, 1);
  EXPECT_EQ(Objective(), "1 / 3");
}

// A can raises the level but does not end the hold: play stays frozen until a refill.
TEST_F(FuelTankTest, ACanDuringTheEmptyTankSequenceDoesNotCloseThePanel) {
  BuildTank();
  BuildCan();
  RunDry();
  UntilButtons();
  Take();
  EXPECT_EQ(tank->currentFuel, 10.0f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Scale(), 0.0f);
}

// City cans come back every 10 s; their effect copies go once played, or they would pile up.
TEST_F(FuelTankTest, CityCansComeBackAndOpenWorldCansDoNot) {
  for (int mode : {3, 1}) {
    SCOPED_TRACE(mode);
    BuildTank(mode);
    tank->CanConsumeFuel(false);
    BuildCan();
    Take();
    Frames(1);
    EXPECT_TRUE(world.Find("FuelHit(Clone)"));
    // Late enough for the one-second effect to be gone, yet just short of the ten seconds after
    // which a city can returns.
    Seconds(9.8);
    EXPECT_FALSE(can->gameObject().activeSelf());
    EXPECT_FALSE(world.Find("FuelHit(Clone)"));
    Seconds(0.3);
    EXPECT_EQ(can->gameObject().activeSelf(), mode == 3);
    // Both modes run in one test under the same object names, so the first round's objects go
    // before the second builds its own; otherwise Find could return an old one.
    world.Destroy(Ref<GameObject>(&can->gameObject()));
    world.Destroy(world.Find("Truck"));
    world.Destroy(Ref<GameObject>(&tank->gameObject()));
    Frames(1);
  }
}

}  // namespace
