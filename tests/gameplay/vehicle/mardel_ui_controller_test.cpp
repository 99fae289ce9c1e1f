/*
 * Presses and releases on-screen driving buttons through their pointer handlers and follows the
 * input as it ramps between 0 and 1. A plain button follows the finger, while one marked `isNos`
 * starts a boost that runs until the dashboard's gauge is low. The boost tests set the gauge fill,
 * let a frame pass and then look at what the button changed around it: the wind effect, the
 * camera's field of view, the counter text and the stored ad preference. `count` carries over from
 * one boost to the next and decides whether a press boosts, refills or does nothing.
 */
#include "gameplay/vehicle/mardel_ui_controller.h"

#include <gtest/gtest.h>

#include "engine/pointer.h"
#include "engine/prefs.h"
#include "platform/vehicle/mobile_inputs.h"
#include "platform/vehicle/vehicle_camera.h"
#include "services/ads_manager.h"
#include "support/world_fixture.h"

using engine::Ref;
using game::Mardel_UIController;

namespace {

void Press(Mardel_UIController& b) {
  b.OnPointerDown(engine::PointerEventData{});
}
void Release(Mardel_UIController& b) {
  b.OnPointerUp(engine::PointerEventData{});
}

class DrivingButton : public testing_support::WorldTest {
 protected:
  // `button` is not assigned here, yet the tests use it: the controller finds the Button on its
  // own object.
  Ref<Mardel_UIController> Make(engine::World& w, const char* name, engine::Transform* parent) {
    auto go = w.CreateGameObject(name, parent);
    go->AddComponent<engine::Button>();
    return go->AddComponent<Mardel_UIController>();
  }
};

TEST_F(DrivingButton, RampsUpWhilePressedAndBackWhenReleased) {
  Ref<Mardel_UIController> gas;
  Build([&](engine::World& w) { gas = Make(w, "Gas", nullptr); });
  Frames(1);
  Press(*gas);
  Seconds(0.1);
  // The ramp rises at 5 a second, so 0.1 s gives 0.5; the tolerance allows for a frame more or
  // less.
  EXPECT_NEAR(gas->input, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(gas->ReadInput(), gas->input);
  Release(*gas);  // mid-ramp: falls at 5 a second from where it was
  const float from = gas->input;
  Frames(3);
  // Three frames are 0.05 s, which at 5 a second takes off 0.25: from about 0.5 down to about
  // 0.25.
  EXPECT_NEAR(gas->input, from - 3.0f / 60.0f * 5.0f, 1e-4f);
  Press(*gas);
  Seconds(1.0);
  EXPECT_FLOAT_EQ(gas->input, 1.0f);
  // Made non-interactable while held: at once to 0, and stays released once usable again.
  gas->button->set_interactable(false);
  // A single frame tells the drop from a ramp, which would need 0.2 s to come down from 1.
  Frames(1);
  EXPECT_EQ(gas->input, 0.0f);
  EXPECT_FALSE(gas->isPressing);
  gas->button->set_interactable(true);
  Seconds(0.5);
  EXPECT_EQ(gas->input, 0.0f);
  // Hidden and shown again, a button starts released.
  Press(*gas);
  Seconds(0.1);
  // No frame runs between these two calls and the checks, so the reset has to come from the
  // switching itself, not from an update.
  gas->gameObject().SetActive(false);
  gas->gameObject().SetActive(true);
  EXPECT_EQ(gas->input, 0.0f);
  EXPECT_FALSE(gas->isPressing);
}

TEST_F(DrivingButton, WithoutAButtonComponentItStillRamps) {
  Ref<Mardel_UIController> left;
  Build([&](engine::World& w) {
    left = w.CreateGameObject("Left")->AddComponent<Mardel_UIController>();
  });
  Frames(1);
  Press(*left);
  // Longer than the 0.2 s a full ramp takes, so this also shows that the input stops at 1.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(left->input, 1.0f);
}

// The NOS button with the screen around it: the controls with their wind effect, the chase
// camera and the dashboard's gauge, whose fill the tests set through the dashboard.
class NosButton : public DrivingButton {
 protected:
  Ref<Mardel_UIController> nos;
  Ref<vehicle::MobileInputs> inputs;
  Ref<vehicle::VehicleCamera> camera;
  Ref<vehicle::DashboardManager> dash;
  Ref<engine::Text> counter;

  void SetUp() override {
    Build([&](engine::World& w) {
      auto canvas = w.CreateGameObject("Korv_Canvas");
      inputs = canvas->AddComponent<vehicle::MobileInputs>();
      inputs->windEffect = w.CreateGameObject("WindEffect", &canvas->transform());
      // Hidden from the start, so that `Wind()` can turn true only through a boost.
      inputs->windEffect->SetActive(false);
      dash = w.CreateGameObject("nosFiller", &canvas->transform())
                 ->AddComponent<vehicle::DashboardManager>();
      dash->nosGauge =
          w.CreateGameObject("NosGauge", &dash->transform())->AddComponent<engine::Image>();
      nos = Make(w, "NosController", &canvas->transform());
      nos->isNos = true;
      nos->count = 3;
      nos->nosFiller = dash;
      counter = w.CreateGameObject("Counter", &nos->transform())->AddComponent<engine::Text>();
      counter->set_text("3");
      nos->Counter = counter;
      // The controls take their `nosInput` from this button.
      inputs->nosButton = nos;
      camera = w.CreateGameObject("Korv_Camera")->AddComponent<vehicle::VehicleCamera>();
      // Differs from the 50 that `INACTIVE_FOV` holds before any boost, so the tests can tell the
      // camera's own value from the button's initial one.
      camera->chaseMaximumFOV = 70.0f;
      w.CreateGameObject("AdsManager")->AddComponent<game::AdsManager>();
    });
    Frames(1);
  }
  // One frame is enough for the new fill to reach the button: a boost is over by the time
  // `Gauge(0.15f)` returns.
  void Gauge(float fill) {
    dash->nosGaugeFill = fill;
    Frames(1);
  }
  bool Wind() const { return inputs->windEffect->activeSelf(); }
  // One whole boost: pressed on a full gauge, run until the gauge is low.
  void Boost() {
    // The gauge is filled first, because a press on a low one is refused. A failed ASSERT below
    // leaves only this helper, and the calling test carries on.
    Gauge(1.0f);
    Press(*nos);
    Frames(2);
    ASSERT_TRUE(Wind());
    Gauge(0.1f);
    Frames(1);
  }
};

TEST_F(NosButton, ABoostRunsUntilTheGaugeIsLowWithTheWiderViewAndTheWind) {
  Press(*nos);
  Release(*nos);  // a boost does not end with the finger
  Frames(1);
  EXPECT_TRUE(nos->NosCheck);
  EXPECT_TRUE(nos->isPressing);
  EXPECT_TRUE(Wind());
  EXPECT_EQ(camera->chaseMaximumFOV, 80.0f);
  EXPECT_EQ(nos->INACTIVE_FOV, 70.0f);  // the camera's own, taken as the boost began
  EXPECT_EQ(nos->count, 2);
  EXPECT_EQ(counter->text(), "2");
  Seconds(0.2);
  EXPECT_FLOAT_EQ(inputs->nosInput, 1.0f);  // what the car reads
  Press(*nos);                              // a second press during the boost changes nothing
  Frames(1);
  EXPECT_EQ(nos->count, 2);
  // These two fills bracket the limit: at 0.16 the boost goes on, at 0.15 it ends.
  Gauge(0.16f);
  EXPECT_TRUE(nos->NosCheck);
  Gauge(0.15f);
  EXPECT_FALSE(nos->NosCheck);
  EXPECT_FALSE(nos->isPressing);
  EXPECT_FALSE(Wind());
  EXPECT_EQ(camera->chaseMaximumFOV, 70.0f);
  // Enough for the input to ramp down from 1, which takes 0.2 s.
  Seconds(0.3);
  EXPECT_EQ(inputs->nosInput, 0.0f);
}

TEST_F(NosButton, APressOnALowGaugeTakesNoBoost) {
  // The fill that ends a running boost is also too low to start one.
  Gauge(0.15f);
  // Neither 50 nor 70, so the value found after the press must have been written by it.
  camera->chaseMaximumFOV = 65.0f;
  Press(*nos);
  Frames(1);
  EXPECT_FALSE(nos->NosCheck);
  EXPECT_FALSE(nos->isPressing);
  EXPECT_EQ(nos->count, 3);
  EXPECT_EQ(counter->text(), "3");
  EXPECT_EQ(camera->chaseMaximumFOV, 50.0f);  // only the view changes: back to INACTIVE_FOV
}

TEST_F(NosButton, ThreeBoostsThenOneOnTheAdThenARefillWithAnInterstitial) {
  // The count goes 3, 2, 1, 0, and at 0 the counter reads "AD". Reaching that text does not yet
  // set the ad preference.
  Boost();
  EXPECT_EQ(counter->text(), "2");
  Boost();
  EXPECT_EQ(counter->text(), "1");
  Boost();
  EXPECT_EQ(counter->text(), "AD");
  EXPECT_FALSE(engine::Prefs::Of(world).HasKey("loadInterstitialAD"));
  Gauge(1.0f);
  Press(*nos);  // the fourth still boosts, for as long as the others
  Seconds(1.0);
  EXPECT_TRUE(Wind());
  EXPECT_EQ(nos->count, -1);
  Gauge(0.1f);
  Frames(1);
  EXPECT_FALSE(Wind());
  EXPECT_EQ(counter->text(), "AD");
  Gauge(1.0f);
  // With the count at -1 a press does not boost even on a full gauge. It sets the count back to 3
  // and stores the ad preference, and boosting takes another press.
  Press(*nos);
  Frames(1);
  EXPECT_FALSE(Wind());
  EXPECT_FALSE(nos->NosCheck);
  EXPECT_EQ(nos->count, 3);
  EXPECT_EQ(counter->text(), "3");
  EXPECT_EQ(engine::Prefs::Of(world).GetInt("loadInterstitialAD"), 5);
  // Four boosts take the count through 2, 1 and 0 to -1, where the next press would refill again.
  for (int i = 0; i < 4; ++i) Boost();  // from now on each cycle has four
  EXPECT_EQ(nos->count, -1);
}

TEST_F(NosButton, ASceneCountOfZeroBoostsOnceThenRefills) {
  nos->count = 0;
  // The count is changed after the first frame, so the text is set by hand to match it.
  counter->set_text("AD");
  Boost();
  EXPECT_EQ(nos->count, -1);
  EXPECT_EQ(counter->text(), "AD");
  // `Boost()` left the gauge low, which does not stop a refill: the gauge matters only to a press
  // that would boost.
  Press(*nos);
  Frames(1);
  EXPECT_EQ(nos->count, 3);
  EXPECT_EQ(counter->text(), "3");
}

TEST_F(NosButton, WithNosEndTheBoostsRunOutForGood) {
  nos->nosEnd = true;
  nos->count = 0;
  Boost();
  for (int i = 0; i < 2; ++i) {
    // Filled each time, so that a low gauge cannot be the reason for the refusal. With `nosEnd`
    // set, the count stays at -1 and no ad is asked for.
    Gauge(1.0f);
    Press(*nos);
    Frames(2);
    EXPECT_FALSE(nos->NosCheck);
    EXPECT_FALSE(Wind());
    EXPECT_EQ(nos->count, -1);
  }
  EXPECT_FALSE(engine::Prefs::Of(world).HasKey("loadInterstitialAD"));
}

TEST_F(NosButton, PressesAreIgnoredWhileTheNosAidHoldsTheButton) {
  nos->CanUseNos = false;
  Press(*nos);
  Frames(2);
  EXPECT_FALSE(nos->NosCheck);
  EXPECT_EQ(nos->count, 3);
}

TEST_F(NosButton, WithoutControlsOrCameraABoostRunsWithoutTheLook) {
  // The controls are only switched off, while the camera's object is destroyed. With no camera to
  // read, `INACTIVE_FOV` keeps its 50, but the boost still takes one from the count and ends on
  // the low gauge.
  inputs->set_enabled(false);
  world.Destroy(Ref<engine::GameObject>(&camera->gameObject()));
  Frames(1);
  Press(*nos);
  Frames(2);
  EXPECT_TRUE(nos->isPressing);
  EXPECT_EQ(nos->count, 2);
  EXPECT_EQ(nos->INACTIVE_FOV, 50.0f);
  EXPECT_FALSE(Wind());
  Gauge(0.1f);
  EXPECT_FALSE(nos->NosCheck);
  EXPECT_FALSE(Logged("Exception"));
}

TEST_F(NosButton, WithoutAGaugeAPressIsRefusedAsOnALowGauge) {
  nos->nosFiller = nullptr;
  Press(*nos);
  Frames(1);
  EXPECT_FALSE(nos->NosCheck);
  EXPECT_EQ(nos->count, 3);
  // The second way to lack a gauge: the dashboard is back in place, but the image it points to is
  // gone.
  world.Destroy(Ref<engine::GameObject>(&dash->nosGauge->gameObject()));
  nos->nosFiller = dash;
  Frames(1);
  Press(*nos);
  Frames(1);
  EXPECT_EQ(nos->count, 3);
}

}  // namespace
