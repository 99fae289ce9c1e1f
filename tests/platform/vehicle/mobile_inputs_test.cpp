/*
 * Feeds fake buttons, a steering wheel and a fixed accelerometer into the mobile inputs and
 * follows the values to the truck and the dashboard. Controls are read as frames run, so a frame
 * must pass after a control or the scheme changes before results are checked. The scheme and the
 * accelerometer are set through static functions, and the last test checks that a new world does
 * not inherit them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/vehicle/accelerometer.h"
#include "platform/vehicle/car_inputs.h"
#include "platform/vehicle/dashboard_manager.h"
#include "platform/vehicle/mobile_inputs.h"
#include "platform/vehicle/settings.h"
#include "platform/vehicle/truck_scene.h"
#include "support/world_fixture.h"

using engine::Ref;
using vehicle::ControlScheme;
using vehicle::MobileInputs;

namespace {

// Stands in for the game's on-screen button.
class Button : public vehicle::InputButton {
 public:
  float value = 0.0f;
  float ReadInput() const override { return value; }
};

class Controls : public testing_support::WorldTest {
 protected:
  Ref<MobileInputs> inputs;
  Ref<Button> gas, brake, left, right, handbrake, nos;
  Ref<vehicle::SteeringWheel> wheel;
  void SetUp() override {
    Build([&](engine::World& w) {
      auto canvas = w.CreateGameObject("Canvas");
      inputs = canvas->AddComponent<MobileInputs>();
      auto button = [&](const char* name) {
        return w.CreateGameObject(name, &canvas->transform())->AddComponent<Button>();
      };
      // Each button is both wired to the component and kept in the fixture: a test sets its value,
      // and the component gets it through ReadInput.
      inputs->gasButton = gas = button("Gas");
      inputs->brakeButton = brake = button("Brake");
      inputs->leftButton = left = button("Left");
      inputs->rightButton = right = button("Right");
      inputs->handbrakeButton = handbrake = button("Handbrake");
      inputs->nosButton = nos = button("Nos");
      auto wheel_object = w.CreateGameObject("Wheel", &canvas->transform());
      // Centred at (100, 100), the wheel has (100, 200) straight above it and (200, 100) straight
      // to its right, which makes the drag in the first test exactly 90 degrees.
      wheel_object->transform().set_position({100, 100, 0});
      inputs->steeringWheel = wheel = wheel_object->AddComponent<vehicle::SteeringWheel>();
    });
  }
};

TEST_F(Controls, EachSchemeSteersFromItsOwnControlAndShowsOnlyThat) {
  auto tilt = std::make_shared<vehicle::FixedAccelerometer>();
  // The test keeps its own pointer to the installed accelerometer, so it can change the tilt later
  // without installing another.
  vehicle::Accelerometer::Install(tilt);
  gas->value = 0.8f;
  brake->value = 0.1f;
  handbrake->value = 1.0f;
  nos->value = 0.5f;
  left->value = 0.25f;
  right->value = 1.0f;
  tilt->value = {-0.2f, 0.0f, -0.98f};  // tipped a little to the left
  Frames(1);
  EXPECT_FLOAT_EQ(inputs->throttleInput, 0.8f);
  EXPECT_FLOAT_EQ(inputs->brakeInput, 0.1f);
  EXPECT_FLOAT_EQ(inputs->handbrakeInput, 1.0f);
  EXPECT_FLOAT_EQ(inputs->nosInput, 0.5f);
  // Right minus left: 1.0 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(inputs->steerInput, 0.75f);
  EXPECT_FALSE(wheel->gameObject().activeSelf());

  vehicle::Settings::set_controlScheme(ControlScheme::Tilt);
  Frames(1);
  // Tilt along x counts double, so -0.2 steers by -0.4. The later 0.9 would give 1.8 and is cut to
  // 1.
  EXPECT_FLOAT_EQ(inputs->steerInput, -0.4f);
  EXPECT_FALSE(left->gameObject().activeSelf());
  EXPECT_FALSE(right->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(inputs->throttleInput, 0.8f);  // pedals stay on the buttons
  tilt->value = {0.9f, 0.0f, -0.4f};
  Frames(1);
  EXPECT_FLOAT_EQ(inputs->steerInput, 1.0f);  // clamped

  vehicle::Settings::set_controlScheme(ControlScheme::SteeringWheel);
  Frames(1);
  EXPECT_TRUE(wheel->gameObject().activeSelf());
  // A quarter turn clockwise round the wheel's centre.
  wheel->OnPointerDown({{100, 200}, {0, 0}, 0});
  wheel->OnDrag({{200, 100}, {0, 0}, 0});
  Frames(1);
  EXPECT_NEAR(wheel->angle(), 90.0f, 1e-3f);
  // Steering is the wheel's angle over 270 degrees, so a quarter turn gives one third.
  EXPECT_NEAR(inputs->steerInput, 90.0f / 270.0f, 1e-4f);
  wheel->OnPointerUp({{200, 100}, {0, 0}, 0});
  // Ninety degrees at that rate take about 0.17 seconds, so half a second is ample for the wheel
  // to come to rest at exactly zero.
  Seconds(0.5);  // springs back at 540 degrees a second
  EXPECT_EQ(wheel->angle(), 0.0f);
  EXPECT_EQ(inputs->steerInput, 0.0f);

  vehicle::Settings::set_controlScheme(ControlScheme::TouchButtons);
  Frames(1);
  EXPECT_TRUE(left->gameObject().activeSelf());
  EXPECT_FALSE(wheel->gameObject().activeSelf());
}

TEST_F(Controls, PlayerCarDrivesFromTheControlsUntilItsInputsAreSwitchedOff) {
  Ref<vehicle::CarController> truck;
  Ref<vehicle::DashboardManager> dash;
  Build([&](engine::World& w) {
    truck_scene::Ground(w);
    // The default rig takes player inputs, which is what links this truck to the on-screen
    // controls.
    truck = truck_scene::Truck(w, {0, 0, 0});
    dash = w.CreateGameObject("Dashboard")->AddComponent<vehicle::DashboardManager>();
    dash->nosGauge =
        w.CreateGameObject("NosGauge", &dash->transform())->AddComponent<engine::Image>();
  });
  Seconds(1.0);
  gas->value = 1.0f;
  nos->value = 1.0f;
  Seconds(2.0);
  EXPECT_GT(truck->speed, 20.0f);
  EXPECT_FLOAT_EQ(dash->speed, truck->absoluteSpeed);
  // Two seconds of boost at a quarter a second leave the gauge at about 0.5.
  EXPECT_LT(dash->nosGaugeFill, 0.6f);
  EXPECT_FLOAT_EQ(dash->nosGauge->fillAmount(), dash->nosGaugeFill);  // what the player sees
  // As the finish line does: inputs off, then the steering locked.
  auto car_inputs = truck->GetComponent<vehicle::CarInputs>();
  // Gas and nos are still pressed here, so the zeros below must come from switching the component
  // off. The steering value written by hand afterwards must still reach the truck.
  car_inputs->set_enabled(false);
  car_inputs->steerInput = -1.0f;
  Frames(2);
  EXPECT_EQ(truck->throttleInput, 0.0f);
  EXPECT_EQ(truck->steerInput, -1.0f);
  EXPECT_EQ(truck->nosInput, 0.0f);
}

TEST(VehicleStatics, EveryNewWorldStartsWithTouchButtonsAndNoAccelerometer) {
  {
    engine::World first;
    vehicle::Settings::set_controlScheme(ControlScheme::SteeringWheel);
    auto tilt = std::make_shared<vehicle::FixedAccelerometer>();
    tilt->value = {1, 0, 0};
    vehicle::Accelerometer::Install(tilt);
  }
  // The first world is gone before this one is made, so whatever was set during its life must have
  // been reset by now.
  engine::World second;
  EXPECT_EQ(vehicle::Settings::controlScheme(), ControlScheme::TouchButtons);
  // With nothing installed the reading is that of a device lying flat, whose x of 0 means no
  // steering.
  EXPECT_EQ(vehicle::Accelerometer::Read(), engine::Vector3(0, 0, -1));
}

}  // namespace
