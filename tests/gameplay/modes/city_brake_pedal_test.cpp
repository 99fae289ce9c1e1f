#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/pointer.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/vehicle/mardel_ui_controller.h"
#include "platform/vehicle/car_controller.h"
#include "support/city_game.h"

namespace {

class CityBrakePedal : public testing_support::CityGame {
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
TEST_F(CityBrakePedal, PressingTheBrakeSetsTheBrakeDrag) {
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
TEST_F(CityBrakePedal, ABrakePressedAsTheDriverGetsInIsLetGoWithThePedal) {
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

}  // namespace
