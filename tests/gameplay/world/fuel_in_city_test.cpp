#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio_listener.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/missions/truck_offer_manager.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/world/fuel_tank.h"
#include "platform/ads/behaviour.h"
#include "services/ad_handler.h"
#include "support/city_game.h"

namespace {

using testing_support::Tap;

class FuelInCity : public testing_support::CityGame {
 protected:
  // In the truck, with the phone quiet unless a test rings it.
  void Drive(const Visit& visit = {}) {
    Play(visit);
    phone().IsAcceptActive = false;
    GetIn(0);
    ASSERT_TRUE(city().fuelTank);
  }
  game::FuelTank& tank() { return *city().fuelTank; }
  game::PhoneMission& phone() { return *game::PhoneMission::Instance; }
  game::TruckOfferManager& offers() { return *city().OfferPanel; }
  float Scale() { return world.time().timeScale(); }
  bool Held() { return city().Korv_Player->GetComponent<engine::Rigidbody>()->isKinematic(); }
  // Steps until the refill panel's buttons show, at most `seconds` of real time.
  bool UntilButtons(double seconds = 12.0) {
    const double from = world.time().realtimeSinceStartup();
    while (!Shown(tank().FuelFillBtn) && world.time().realtimeSinceStartup() - from < seconds)
      Frames(1);
    return Shown(tank().FuelFillBtn);
  }
  // Behind the refill panel play stands still, silent, with the truck held where it ran dry.
  void ExpectFrozenBehindThePanel() {
    EXPECT_TRUE(Shown(tank().FuelRefillPanel));
    EXPECT_TRUE(Shown(tank().FuelFillBtn));
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(Held());
  }
};

// In the real city a dry tank slows play, then freezes it behind the refill panel.
TEST_F(FuelInCity, ADryTankEndsBehindTheRefillPanel) {
  Drive();
  tank().SetCurrentFuel(0.2f);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(tank().currentFuel, 0.0f);
  ASSERT_TRUE(UntilButtons());
  ExpectFrozenBehindThePanel();
}

// The tank ran dry while the phone rang; the reject tops it up and sets play and the offer clock
// going, and a truck offer comes and is closed. Play stays frozen behind the refill panel: it
// used to run on at full speed until the top-up was used up, when the second empty tank hid the
// panel's buttons and left play at a tenth with no way on.
TEST_F(FuelInCity, ARingAndATruckOfferDoNotLetPlayRunOnBehindTheRefillPanel) {
  Drive();
  phone().IsAcceptActive = true;
  phone().MissionTime = -0.01f;
  Frames(1);
  ASSERT_TRUE(Shown(phone().PhonePanel));
  tank().SetCurrentFuel(0.0f);
  Seconds(1.5);
  phone().RejectMission();
  EXPECT_FLOAT_EQ(tank().currentFuel, game::FuelTank::kTopUp);
  offers().timer = offers().timeBetweenOffers;
  ASSERT_TRUE(UntilButtons());
  ASSERT_TRUE(offers().isPanelActive);
  offers().ClosesOffer();
  Frames(2);
  ExpectFrozenBehindThePanel();
  const float left = tank().currentFuel;
  Seconds(60.0);
  ExpectFrozenBehindThePanel();
  EXPECT_FLOAT_EQ(tank().currentFuel, left);
  // A second report of an empty tank leaves the buttons where they are.
  tank().SetCurrentFuel(0.0f);
  Frames(1);
  ExpectFrozenBehindThePanel();

  ASSERT_TRUE(Tap(world, "FuelRewarded"));
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
  EXPECT_FALSE(Shown(tank().FuelRefillPanel));
  EXPECT_FALSE(Held());
  EXPECT_FLOAT_EQ(tank().currentFuel, tank().maxFuel);
  // The reject set the offer clock going; the refill keeps it going, or the phone and the truck
  // offers would stay silent.
  EXPECT_TRUE(phone().IsMissionTimer);
}

// Whatever panel closes over the refill panel, play stays frozen behind it until a refill.
TEST_F(FuelInCity, PanelsClosingOverTheRefillPanelLeavePlayFrozen) {
  struct Case {
    const char* name;
    std::function<void(game::CityController&)> openAndClose;
  };
  const Case cases[] = {
      {"pause", [](game::CityController& c) { c.PauseBtn(), c.ResumeBtn(); }},
      {"speed camera",
       [](game::CityController& c) { c.SetSpeedText(90.0f, true), c.ContinueSpeedBtn(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drive();
    tank().SetCurrentFuel(0.0f);
    ASSERT_TRUE(UntilButtons());
    c.openAndClose(city());
    Frames(2);
    ExpectFrozenBehindThePanel();
    ASSERT_TRUE(Tap(world, "FuelRewarded"));
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
  }
}

// The tank's object hidden in the middle of its empty-tank steps (as the gauge once was by a
// truck offer's record reset) lost them, and play stayed at a fiftieth with no panel ever shown.
TEST_F(FuelInCity, TheEmptyTankStepsRunOnAfterTheTankWasHiddenAndShownAgain) {
  Drive();
  tank().SetCurrentFuel(0.0f);
  Seconds(1.5);
  ASSERT_FLOAT_EQ(Scale(), game::FuelTank::kBannerTimeScale);
  tank().gameObject().SetActive(false);
  Frames(1);
  tank().gameObject().SetActive(true);
  ASSERT_TRUE(UntilButtons());
  ExpectFrozenBehindThePanel();
}

// The video refill goes through the question panel, and its reward closes that panel too.
TEST_F(FuelInCity, TheVideoRefillClosesTheQuestionPanel) {
  Drive({.ads = true});
  tank().SetCurrentFuel(0.0f);
  ASSERT_TRUE(UntilButtons());
  game::AdHandler& ads = *game::AdHandler::Instance;
  ASSERT_TRUE(Tap(world, "OfferVideoRefill"));
  ASSERT_TRUE(Shown(ads.RewardCheckPanel));
  EXPECT_EQ(ads.RewardPanelDescription->text(), "WOULD YOU LIKE TO FILL YOUR TANK?");
  // Saying no leaves the tank dry and play frozen behind the refill panel.
  ads.NoButton();
  Frames(2);
  ExpectFrozenBehindThePanel();

  ASSERT_TRUE(Tap(world, "OfferVideoRefill"));
  Seconds(ads::Behaviour::kLoadSeconds + 0.1);
  ads.YesButton();
  Seconds(ads::Behaviour::kShowSeconds + 0.1);
  EXPECT_FALSE(Shown(ads.RewardCheckPanel));
  EXPECT_FALSE(Shown(tank().FuelRefillPanel));
  EXPECT_NEAR(tank().currentFuel, tank().maxFuel, 1.0f);  // a little used since
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_TRUE(EventLogged("ZR_FuelRefill_Ad"));
}

}  // namespace
