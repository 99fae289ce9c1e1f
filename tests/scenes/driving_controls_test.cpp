/*
 * Drives a truck through its on-screen buttons and checks the physics, the camera and the screen
 * as text. Each test calls BuildLevel() first, then presses or releases buttons and lets time run,
 * because a press takes effect as frames pass. The truck, the controls and the camera rig come
 * from the shared driving fixture, and Look() turns the current screen into text that can be
 * searched.
 */
#include "scenes/driving_controls.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/screen_view.h"
#include "engine/audio/audio_listener.h"
#include "platform/vehicle/car_nos.h"
#include "support/driving_scene.h"

using engine::Ref;

namespace {

class KorvCanvas : public testing_support::DrivingTest {
 protected:
  // Prints the world's screen into a string, so a test can search for a line and attach the whole
  // screen to a failure.
  std::string Look() {
    std::ostringstream out;
    app::PrintScreen(world, out);
    return out.str();
  }
};

TEST_F(KorvCanvas, TheButtonsDriveTheTruck) {
  BuildLevel();
  Press(*controls.Gas);
  Seconds(3.0);
  EXPECT_GT(truck->speed, 20.0f);
  Press(*controls.Left);
  Seconds(1.0);
  // A left turn from straight ahead wraps below 360: 30 degrees left reads as 330, so this bound
  // accepts turns of less than 90 degrees.
  EXPECT_GT(truck->transform().eulerAngles().y, 270.0f);  // turned left
  Release(*controls.Left);
  Release(*controls.Gas);
  Press(*controls.Brake);
  Seconds(3.0);
  EXPECT_LT(truck->speed, 5.0f);
}

TEST_F(KorvCanvas, ABoostWidensTheViewShowsTheWindAndRunsTheGaugeDown) {
  BuildLevel();
  Press(*controls.Gas);
  Seconds(2.0);
  auto nos = truck->GetComponent<vehicle::CarNos>();
  // Read before the boost changes it, to prove later that the same value comes back.
  const float view = camera.rig->chaseMaximumFOV;
  // A tap is enough: the boost is still running half a second after the release.
  Press(*controls.NosController);
  Release(*controls.NosController);
  Seconds(0.5);
  EXPECT_TRUE(nos->boosting());
  EXPECT_TRUE(controls.inputs->windEffect->activeInHierarchy());
  EXPECT_EQ(camera.rig->chaseMaximumFOV, 80.0f);
  EXPECT_EQ(camera.camera->fieldOfView, camera.rig->fieldOfView);  // the camera shows the rig's
  EXPECT_LT(controls.nosFiller->nosGauge->fillAmount(), 0.95f);
  const std::string during = Look();
  // A fresh level shows 3, so one boost has been taken.
  EXPECT_NE(during.find("Counter: text \"2\""), std::string::npos) << during;
  EXPECT_NE(during.find("WindEffect"), std::string::npos) << during;
  EXPECT_NE(during.find("NosGauge: image \"NosGauge\"  fill 0."), std::string::npos) << during;
  Seconds(4.0);  // the gauge runs low
  EXPECT_FALSE(controls.NosController->NosCheck);
  EXPECT_FALSE(controls.inputs->windEffect->activeInHierarchy());
  EXPECT_EQ(camera.rig->chaseMaximumFOV, view);
  EXPECT_LT(nos->nosAmount, 0.3f);  // ran low, and fills again slowly
  // The end of the boost takes nothing more: the count stays at the 2 it had while boosting.
  EXPECT_EQ(controls.NosController->count, 2);
}

TEST_F(KorvCanvas, LookShowsTheDrivingButtonsAndWhichCannotBeUsed) {
  BuildLevel();
  // One button is disabled so that the list below holds both forms of a line, with and without the
  // "not interactable" mark.
  controls.Brake->button->set_interactable(false);
  const std::string screen = Look();
  for (const char* line :
       {"Gas: [button \"GAS\"]", "Brake: [button \"BRAKE\", not interactable]",
        "Left: [button \"LEFT\"]", "Right: [button \"RIGHT\"]", "Handbrake: [button \"HANDBRAKE\"]",
        "NosController: [button \"NOS\"]", "Counter: text \"3\""})
    EXPECT_NE(screen.find(line), std::string::npos) << line << "\n" << screen;
  EXPECT_EQ(screen.find("WindEffect"), std::string::npos) << screen;
  // The listener sits where the mode controllers look for it.
  const engine::Transform* listener = camera.rig->transform().GetChild(0)->GetChild(0);
  EXPECT_TRUE(listener->gameObject().GetComponent<engine::AudioListener>());
  // The rig's first grandchild must be the camera's own object, not just some object with a
  // listener.
  EXPECT_EQ(&listener->gameObject(), &camera.camera->gameObject());
}

}  // namespace
