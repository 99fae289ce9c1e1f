#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/pointer.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "gameplay/vehicle/mardel_ui_controller.h"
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

}  // namespace
