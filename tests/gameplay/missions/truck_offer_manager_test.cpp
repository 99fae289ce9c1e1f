#include "gameplay/missions/truck_offer_manager.h"

#include <gtest/gtest.h>

#include "engine/pointer.h"
#include "engine/settings.h"
#include "engine/ui/lookup.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/missions/typewriter_text.h"
#include "gameplay/modes/city_truck_records.h"
#include "gameplay/world/fuel_tank.h"
#include "platform/ads/behaviour.h"
#include "platform/ads/mediation.h"
#include "scenes/tables/missions.h"
#include "scenes/tables/truck_records.h"
#include "services/ad_handler.h"
#include "services/ads_manager.h"
#include "support/city_game.h"

using engine::Ref;
using game::TruckOfferManager;
using testing_support::Tap;

namespace {

class Offers : public testing_support::CityGame {
 protected:
  Ref<game::PhoneMission> phone;

  // A visit through the menu (the ads are up) with the phone's offer clock running and never
  // ringing, so only the truck offers stop play.
  void SetUp() override {
    Play({.ads = true});
    phone = game::PhoneMission::Instance;
    phone->IsAcceptActive = false;
    ASSERT_EQ(offers().phoneMission, phone);
  }
  TruckOfferManager& offers() { return *city().OfferPanel; }
  game::AdHandler& handler() { return *game::AdHandler::Instance; }
  bool PanelShown() {
    for (const auto& panel : offers().truckOfferPanels)
      if (panel->activeInHierarchy()) return true;
    return false;
  }
  // Play until an offer is on screen; the seconds it took.
  double UntilOffer(double limit = 120.0) {
    const double from = world.time().realtimeSinceStartup();
    while (!offers().isPanelActive && world.time().realtimeSinceStartup() - from < limit) Frames(1);
    return world.time().realtimeSinceStartup() - from;
  }
  void WatchVideo() {
    ASSERT_TRUE(Tap(world, "OfferAccpet"));
    ASSERT_TRUE(handler().RewardCheckPanel->activeInHierarchy());
    EXPECT_EQ(handler().RewardPanelDescription->text(), "WOULD YOU LIKE TO GET THIS TRUCK?");
    Seconds(ads::Behaviour::kLoadSeconds + 0.1);
    handler().YesButton();
    Seconds(ads::Behaviour::kShowSeconds + 0.1);
  }
  // The city's one tank, on the fuel gauge the offer hides while it resets the records.
  game::FuelTank& Tank() {
    if (!city().fuelTank) {
      auto tank = city().Fuel->AddComponent<game::FuelTank>();
      tank->phoneMission = phone;
      tank->CityController = game::CityController::instance;
      city().fuelTank = tank;
      Frames(1);
    }
    return *city().fuelTank;
  }
  // Either SDK's medium rectangle.
  bool MrecShown() {
    const auto& view = handler().MediumBannerView;
    return ads::Mediation::Of(world).mrec().IsVisible(handler().mediationID->mrecAdUnitId) ||
           (view && view->visible());
  }
};

TEST_F(Offers, AMinuteOfFreePlaySlowsThenFreezesPlayBehindOneOffer) {
  EXPECT_FALSE(PanelShown());
  const double start = world.time().time();
  while (offers().isTimerRunning && world.time().time() - start < 100) Frames(1);
  EXPECT_NEAR(world.time().time() - start, 60.0, 0.05);
  EXPECT_FLOAT_EQ(world.time().timeScale(), TruckOfferManager::kLeadInTimeScale);
  const double leadIn = world.time().realtimeSinceStartup();
  while (!PanelShown() && world.time().realtimeSinceStartup() - leadIn < 5) Frames(1);
  EXPECT_NEAR(world.time().realtimeSinceStartup() - leadIn, 1.5, 0.05);
  ASSERT_TRUE(offers().isPanelActive);
  const int shown = offers().currentPanelIndex;
  ASSERT_GE(shown, 0);
  ASSERT_LT(shown, 5);
  EXPECT_TRUE(offers().truckOfferPanels[static_cast<size_t>(shown)]->activeInHierarchy());
  EXPECT_TRUE(Logged("Showing Truck Offer Panel #" + std::to_string(shown + 1)));
  EXPECT_FLOAT_EQ(world.time().timeScale(), 0.0f);
  Seconds(1.0);
  EXPECT_TRUE(MrecShown());
  // Frozen: nothing counts while it is up.
  Seconds(100.0);
  EXPECT_EQ(offers().currentPanelIndex, shown);

  // Closing it starts the count again from nothing.
  ASSERT_TRUE(Tap(world, "ClosesOffer"));
  EXPECT_FALSE(PanelShown());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_FALSE(MrecShown());
  EXPECT_EQ(offers().currentPanelIndex, TruckOfferManager::kNoPanel);
  EXPECT_NEAR(UntilOffer(), 61.5, 0.1);
}

TEST_F(Offers, TheCountWaitsWhileThePhonesOfferClockIsHeld) {
  Seconds(30.0);
  phone->IsMissionTimer = false;  // a job runs
  Seconds(40.0);
  EXPECT_FALSE(offers().isPanelActive);
  EXPECT_NEAR(offers().timer, 30.0f, 0.05f);
  phone->IsMissionTimer = true;
  EXPECT_NEAR(UntilOffer(), 31.5, 0.1);  // the other half, and the lead-in
}

// The scene's phone with one job offered, the garbage run, whose clock runs longest.
class OffersBesideAJob : public Offers {
 protected:
  void SetUp() override {
    engine::Settings::Of(world).Set(game::tables::kCityMissionNumbersSetting, "6");
    Offers::SetUp();
  }
  void Ring() {
    phone->IsAcceptActive = true;
    phone->MissionTime = 0.01f;
    Frames(2);
    ASSERT_TRUE(Shown(phone->PhonePanel));
  }
  void AcceptAndStart() {
    ASSERT_TRUE(Tap(world, "AcceptMission"));
    for (int i = 0; i < 600 && !Shown(phone->Writer->okBtn); ++i) Frames(1);
    ASSERT_TRUE(Tap(world, "StartMission"));
    Seconds(1.0);
    ASSERT_TRUE(phone->CanCheckMission);  // the job runs
  }
};

TEST_F(OffersBesideAJob, NoOfferComesWhileThePhoneRingsOrAJobRunsAndTheCountGoesOnAfter) {
  GetIn(0);
  Seconds(30.0);
  Ring();
  const float counted = offers().timer;
  EXPECT_NEAR(counted, 30.0f, 0.05f);
  Seconds(20.0);  // ringing
  AcceptAndStart();
  // The whole job, until its clock runs out, without an offer.
  bool offered = false;
  const double start = world.time().time();
  while (!Shown(phone->MissionFailTitle) && world.time().time() - start < 200.0) {
    Frames(1);
    offered = offered || offers().isPanelActive || PanelShown();
  }
  ASSERT_TRUE(Shown(phone->MissionFailTitle));
  EXPECT_GT(world.time().time() - start, 60.0);
  EXPECT_FALSE(offered);
  EXPECT_FLOAT_EQ(offers().timer, counted);
  for (int i = 0; i < 60 * 5 && !Shown(phone->MissionStatusPanel); ++i) Frames(1);
  EXPECT_FALSE(offers().isPanelActive);
  ASSERT_TRUE(Tap(world, "ContinueBtn"));
  EXPECT_NEAR(UntilOffer(), 60.0 - counted + 1.5, 0.1);
}

TEST_F(Offers, InAPlaceWithoutPhoneJobsNothingHoldsTheCount) {
  offers().phoneMission = nullptr;
  EXPECT_NEAR(UntilOffer(), 61.5, 0.1);
}

TEST_F(Offers, NoOnTheVideoQuestionLeavesTheOfferUpWithPlayRunningAndTheCountStopped) {
  UntilOffer();
  ASSERT_TRUE(Tap(world, "OfferAccpet"));
  ASSERT_TRUE(Tap(world, "NoButton"));
  EXPECT_TRUE(PanelShown());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  Seconds(90.0);
  EXPECT_TRUE(PanelShown());
  EXPECT_FLOAT_EQ(offers().timer, 0.0f);
}

TEST_F(Offers, TheVideoPutsTheOfferedTruckAtTheDriversFeetWithAFreshRecord) {
  auto& store = prefs();
  for (const std::string& key : game::tables::TruckOfferDeletedKeys()) {
    if (key.rfind("FuelSet", 0) == 0)
      store.SetFloat(key, 12.0f);
    else
      store.SetInt(key, 2);
  }
  store.SetInt("DamageSet5Truck1(Clone)", 4);
  UntilOffer();
  const int offered = offers().currentPanelIndex;
  const engine::Transform& driver = city().Character->transform();
  const engine::Vector3 feet = driver.position();
  const engine::Quaternion heading = driver.rotation();
  WatchVideo();
  ASSERT_TRUE(city().Korv_Player);
  const std::string truck = "Truck" + std::to_string(offered + 1);
  EXPECT_EQ(city().Korv_Player->name(), truck + "(Clone)");
  EXPECT_TRUE(Logged("Truck Instantiated: " + truck));
  EXPECT_EQ(city().DummyCarIndex, offered);
  EXPECT_LT(engine::Distance(offers().spawnPosition, feet), 1e-3f);
  EXPECT_LT(engine::Angle(offers().spawnRotation * engine::kForward, heading * engine::kForward),
            0.1f);
  EXPECT_FALSE(city().Character->activeInHierarchy());  // driving now
  EXPECT_TRUE(city().Korv_Camera->activeInHierarchy());
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(handler().RewardCheckPanel->activeInHierarchy());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_TRUE(EventLogged("ZR_OfferAccpetClick"));
  // The records go 0.2 s on; slot 5 keeps its damage record.
  Seconds(0.25);
  // Gone, but for the new truck's fuel: the tank records its fresh full tank at once and
  // drains on.
  const std::string fresh = game::FuelRecordKey(offered, truck + "(Clone)");
  for (const std::string& key : game::tables::TruckOfferDeletedKeys()) {
    if (key == fresh)
      EXPECT_NEAR(store.GetFloat(key), city().fuelTank->maxFuel, 0.5f);
    else
      EXPECT_FALSE(store.HasKey(key)) << key;
  }
  EXPECT_EQ(store.GetInt("DamageSet5Truck1(Clone)"), 4);
  Seconds(5.0);  // the city's restore finds no record: full health
  EXPECT_EQ(Health(), city().maxHealth);
  EXPECT_TRUE(offers().isTimerRunning);
}

// The tank is the scene's, whichever truck is driven, and drains on through the offer: what it
// records after the reset must be the new truck's, or the restore gives back the old fuel.
TEST_F(Offers, TheOfferedTruckStartsWithAFullTankAndTheOldTruckKeepsItsOwnFuel) {
  game::FuelTank& tank = Tank();
  GetIn(7);  // a record the offer does not delete
  ASSERT_TRUE(tank.IsConsumeFuel);
  const std::string oldRecord = game::FuelRecordKey(7, city().Korv_Player->name());
  UntilOffer();
  tank.SetCurrentFuel(50.0f);
  const int offered = offers().currentPanelIndex;
  WatchVideo();
  Seconds(game::CityController::kOfferRestoreSeconds);
  const std::string truck = "Truck" + std::to_string(offered + 1) + "(Clone)";
  ASSERT_EQ(city().Korv_Player->name(), truck);
  // Full, less what the drive since the reward used.
  EXPECT_GT(tank.currentFuel, tank.maxFuel - tank.FuelConsumeRate * 6.0f);
  EXPECT_FLOAT_EQ(prefs().GetFloat(game::FuelRecordKey(offered, truck)), tank.currentFuel);
  EXPECT_FLOAT_EQ(city().Korv_Player->GetComponent<game::PlayerStats>()->CurrentFuel,
                  tank.currentFuel);
  EXPECT_FLOAT_EQ(prefs().GetFloat(oldRecord), 50.0f);
}

// The entry from an offer leaves the parked trucks alone; the next exit parks the one of the
// offer's slot where the truck stopped.
TEST_F(Offers, GettingOutOfAnOfferedTruckParksItsSlotsTruckWhereItStopped) {
  GetIn(7);
  UntilOffer();
  const int offered = offers().currentPanelIndex;
  const Ref<engine::GameObject> parked = city().ParkedTruck(offered);
  ASSERT_TRUE(parked);
  const engine::Vector3 parkedAt = parked->transform().position();
  WatchVideo();
  EXPECT_TRUE(city().Korv_Canvas->activeInHierarchy());
  EXPECT_FALSE(city().CharacterCanvas->activeInHierarchy());
  Seconds(game::CityController::kOfferRestoreSeconds);
  EXPECT_LT(engine::Distance(parked->transform().position(), parkedAt), 1e-3f);
  EXPECT_EQ(city().hud->playerController, city().Korv_Player);
  city().Gas->OnPointerDown({});
  Seconds(2.0);
  city().Gas->OnPointerUp({});
  Seconds(3.0);
  const engine::Vector3 stopped = city().Korv_Player->transform().position();
  ASSERT_GT(engine::Distance(stopped, parkedAt), 1.0f);
  city().CarExit();
  Frames(1);
  EXPECT_TRUE(parked->activeInHierarchy());
  EXPECT_LT(engine::Distance(parked->transform().position(), stopped), 1e-3f);
  EXPECT_TRUE(city().Character->activeInHierarchy());
}

TEST_F(Offers, AcceptedWhileDrivingTheOfferTakesThePlaceOfTheTruck) {
  GetIn(0);
  city().Gas->OnPointerDown({});
  Seconds(1.0);
  city().Gas->OnPointerUp({});
  UntilOffer();
  const Ref<engine::GameObject> old = city().Korv_Player;
  const engine::Vector3 at = old->transform().position();
  WatchVideo();
  EXPECT_FALSE(old);  // destroyed
  ASSERT_TRUE(city().Korv_Player);
  EXPECT_LT(engine::Distance(offers().spawnPosition, at), 1e-3f);
  EXPECT_LT(engine::Distance(city().Korv_Player->transform().position(), at), 2.0f);
}

// A panel with no truck of its own only closes: nothing is destroyed or deleted.
TEST_F(Offers, AnOfferPanelWithoutATruckOnlyClosesWhenItsVideoPays) {
  GetIn(0);
  offers().trucks.resize(2);
  prefs().SetInt("DamageSet0Truck1(Clone)", 3);
  while (offers().currentPanelIndex < 2) {
    UntilOffer();
    if (offers().currentPanelIndex < 2) offers().ClosesOffer();
  }
  const Ref<engine::GameObject> truck = city().Korv_Player;
  WatchVideo();
  EXPECT_TRUE(truck);
  EXPECT_EQ(city().Korv_Player, truck);
  EXPECT_EQ(city().DummyCarIndex, 0);
  EXPECT_EQ(prefs().GetInt("DamageSet0Truck1(Clone)"), 3);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(handler().RewardCheckPanel->activeInHierarchy());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_FALSE(Logged("Exception"));
}

TEST_F(Offers, WithoutPanelsNoOfferEverStopsPlay) {
  offers().truckOfferPanels.clear();
  Seconds(65.0);
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_TRUE(offers().isTimerRunning);
}

// The ads manager without its handler: every ad step is skipped, the offer works on.
TEST_F(Offers, AManagerWithoutItsHandlerSkipsTheAdsAndNothingElse) {
  game::AdsManager::instance->_AdsCalling = nullptr;
  UntilOffer();
  ASSERT_TRUE(offers().isPanelActive);
  offers().OfferAccpet();  // no question without the handler
  offers().OnVideoWatch();
  EXPECT_FALSE(PanelShown());
  EXPECT_FLOAT_EQ(world.time().timeScale(), 1.0f);
  EXPECT_FALSE(Logged("Exception"));
}

TEST_F(Offers, TheHarbourEndsTheOffers) {
  city().LevelFailed();
  EXPECT_FALSE(offers().gameObject().activeInHierarchy());
  Seconds(65.0);
  EXPECT_FALSE(PanelShown());
}

TEST_F(Offers, TheStopAndResumeControlsAndANewDelay) {
  offers().SetOfferDelay(10.0f);
  Seconds(5.0);
  offers().StopOffers();
  Seconds(20.0);
  EXPECT_FALSE(offers().isPanelActive);
  offers().ResumeOffers();
  EXPECT_NEAR(UntilOffer(), 11.5, 0.1);  // from nothing again
}

}  // namespace
