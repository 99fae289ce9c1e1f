#include "gameplay/world/speed_checker.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/pointer.h"
#include "platform/vehicle/car_controller.h"
#include "state/sound_manager.h"
#include "support/city_game.h"

using engine::Color;
using game::SpeedChecker;

namespace {

class SpeedGate : public testing_support::CityGame {
 protected:
  engine::Ref<SpeedChecker> gate;
  void SetUp() override {
    Play();
    gate = world.Find("SpeedChecker1")->GetComponent<SpeedChecker>();
  }
  std::string Face(int n) const { return (n ? gate->speedText1 : gate->speedText)->text(); }
  Color FaceColor(int n) const { return (n ? gate->speedText1 : gate->speedText)->color; }
  // The truck's reading at the moment it passes.
  void PassAt(float kmh) {
    city().Korv_Player->GetComponent<vehicle::CarController>()->speed = kmh;
    gate->SpeedCheck();
  }
  int CameraClicks() const {
    int n = 0;
    for (const auto& shot : game::SoundManager::instance->CollectionSource->playingOneShots())
      if (shot.clip.name() == "CamCaptureSfx") ++n;
    return n;
  }
};

TEST_F(SpeedGate, AFastPassOpensTheCityPanelWithTheMarkAndASlowOneShowsTheSpeedInRed) {
  EXPECT_EQ(Face(0), "50 KM/H");  // the mark at start, in the default number form
  EXPECT_EQ(Face(1), "50 KM/H");
  // Without a truck the gate does nothing, not even the camera's click.
  gate->SpeedCheck();
  EXPECT_EQ(CameraClicks(), 0);
  GetIn(0);

  struct Case {
    float speed;
    bool fast;
    const char* sign;
  };
  for (const Case& c : {Case{50.4f, true, "50 KM/H"}, Case{50.0f, false, "50 KM/H"},
                        Case{31.6f, false, "32 KM/H"}}) {
    SCOPED_TRACE(c.speed);
    PassAt(c.speed);
    EXPECT_EQ(CameraClicks(), 1);
    EXPECT_EQ(Face(0), c.sign);
    EXPECT_EQ(Face(1), c.sign);
    EXPECT_EQ(FaceColor(0) == Color::Red(), !c.fast);
    if (c.fast) {
      // The city panel shows the mark, not the truck's 50.4.
      EXPECT_EQ(city().speedText1->text(), "50 KM/H");
      EXPECT_EQ(city().speedText->text(), "50");
      EXPECT_FLOAT_EQ(world.time().timeScale(), 0.1f);
      city().ContinueSpeedBtn();
    } else {
      EXPECT_TRUE(city().speedLowText->gameObject().activeInHierarchy());
      Seconds(3.05);  // the sign comes back in its own colour, with one decimal
      EXPECT_EQ(Face(0), "50.0 KM/H");
      EXPECT_NE(FaceColor(0), Color::Red());
    }
    Seconds(1.0);  // the click has sounded
  }
}

TEST_F(SpeedGate, EachFaceGetsItsOwnColourBackAlsoAfterASecondSlowPassWhileRed) {
  GetIn(0);
  const Color amber = FaceColor(0);
  const Color blue{0.2f, 0.4f, 1.0f, 1.0f};
  gate->speedText1->color = blue;
  PassAt(20.0f);
  Seconds(1.0);
  PassAt(25.0f);  // the sign is still red
  EXPECT_EQ(Face(0), "25 KM/H");
  Seconds(2.05);  // the first pass's restore
  EXPECT_EQ(FaceColor(0), amber);
  EXPECT_EQ(FaceColor(1), blue);
  EXPECT_EQ(Face(1), "50.0 KM/H");
  Seconds(1.0);  // the second's finds the sign as it left it
  EXPECT_EQ(FaceColor(0), amber);
  EXPECT_EQ(FaceColor(1), blue);
}

// The real truck from the start: a slow roll through the first gate, then a run at it.
TEST_F(SpeedGate, TheTruckDrivenThroughTheFirstGateSlowlyAndThenFast) {
  GetIn(0);
  auto car = city().Korv_Player->GetComponent<vehicle::CarController>();
  city().Gas->OnPointerDown({});
  Seconds(2.0);
  city().Gas->OnPointerUp({});
  while (Face(0) == "50 KM/H" && world.time().time() < 60) Frames(1);
  EXPECT_EQ(FaceColor(0), Color::Red());
  EXPECT_LT(car->speed, 50.0f);
  // Back behind the start, and at it flat out.
  Seconds(3.1);
  EXPECT_EQ(Face(0), "50.0 KM/H");
  city().Brake->OnPointerDown({});
  while (city().Korv_Player->transform().position().z > -400.0f && world.time().time() < 120)
    Frames(1);
  city().Brake->OnPointerUp({});
  Seconds(3.1);
  city().Gas->OnPointerDown({});
  while (!city().SpeedPanel->activeInHierarchy() && world.time().time() < 200) Frames(1);
  city().Gas->OnPointerUp({});
  EXPECT_TRUE(city().SpeedPanel->activeInHierarchy());
  EXPECT_EQ(Face(0), "50 KM/H");
  EXPECT_EQ(city().speedText1->text(), "50 KM/H");
}

}  // namespace
