#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/pointer.h"
#include "engine/ui/toggle.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/vehicle/mardel_ui_controller.h"
#include "gameplay/vehicle/player_stats.h"
#include "platform/vehicle/car_controller.h"
#include "support/city_game.h"

namespace {

class CityDrivingControls : public testing_support::CityGame {
 protected:
  // A finger on the pedal reaches every component of its object, as on a phone.
  static void FingerDown(engine::GameObject& pedal) {
    for (const auto& c : pedal.components()) c->OnPointerDown({});
  }
  static void FingerUp(engine::GameObject& pedal) {
    for (const auto& c : pedal.components()) c->OnPointerUp({});
  }
};

// The city's brake pedal puts the brake's drag (2.5) on the driven truck.
TEST_F(CityDrivingControls, PressingTheBrakeSetsTheBrakeDrag) {
  Play();
  game::PhoneMission::Instance->IsAcceptActive = false;
  GetIn(0);
  auto body = city().Korv_Player->GetComponent<engine::Rigidbody>();
  ASSERT_TRUE(body);
  FingerDown(city().Brake->gameObject());
  Frames(1);
  EXPECT_FLOAT_EQ(body->drag(), 2.5f);
  FingerUp(city().Brake->gameObject());
}

// A finger already on the brake as the driving controls come up presses it before the new truck
// has taken its first step. The brake's drag is let go with the pedal all the same: it must not
// become the truck's drag on the ground, under which full throttle would make about 5 km/h.
TEST_F(CityDrivingControls, ABrakePressedAsTheDriverGetsInIsLetGoWithThePedal) {
  Play();
  game::PhoneMission::Instance->IsAcceptActive = false;
  city().DummyCarDetect(0, true);
  city().CarEnter();
  FingerDown(city().Brake->gameObject());
  Seconds(0.5);
  FingerUp(city().Brake->gameObject());
  Seconds(2.0);
  auto truck = city().Korv_Player;
  EXPECT_LT(truck->GetComponent<engine::Rigidbody>()->drag(), 0.1f);
  FingerDown(city().Gas->gameObject());
  Seconds(4.0);
  FingerUp(city().Gas->gameObject());
  EXPECT_GT(truck->GetComponent<vehicle::CarController>()->speed, 30.0f);
}

// The smoke switch shows and hides the driven truck's tyre smoke; the wheelie button grows the
// front wheels while it is held and puts them back when it is let go.
TEST_F(CityDrivingControls, TheSmokeSwitchAndTheWheelieButtonWorkOnTheDrivenTruck) {
  Play();
  game::PhoneMission::Instance->IsAcceptActive = false;
  GetIn(0);
  const auto& canvas = city().Korv_Canvas->transform();
  ASSERT_TRUE(canvas.Find("TyreEffectSwitch") && canvas.Find("WheelieBtn"));
  auto smoke = canvas.Find("TyreEffectSwitch")->gameObject().GetComponent<engine::Toggle>();
  auto tyres = city().Korv_Player->GetComponent<game::PlayerStats>()->TyreEffect;
  ASSERT_TRUE(smoke && tyres);
  EXPECT_FALSE(smoke->isOn());
  EXPECT_FALSE(tyres->activeSelf());
  smoke->Click();
  EXPECT_TRUE(tyres->activeSelf());
  smoke->Click();
  EXPECT_FALSE(tyres->activeSelf());

  engine::GameObject& wheelie = canvas.Find("WheelieBtn")->gameObject();
  auto car = city().Korv_Player->GetComponent<vehicle::CarController>();
  FingerDown(wheelie);
  Seconds(0.5);
  EXPECT_EQ(car->FrontLeftWheelCollider->transform().localScale().x, 2.0f);
  FingerUp(wheelie);
  Frames(1);
  for (const auto& wheel : {car->FrontLeftWheelCollider, car->FrontRightWheelCollider})
    EXPECT_EQ(wheel->transform().localScale().x, 1.0f);
}

}  // namespace
