#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "gameplay/modes/level_scene_fixture.h"
#include "gameplay/vehicle/camera_config.h"
#include "gameplay/vehicle/truck_engine_sound.h"
#include "gameplay/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_camera.h"

// The truck add-ons' career steps, on the level scenes: the chase framing and the engine sound's
// listener come from the career controller's camera rig, and the brake holds the drag.

namespace {

using engine::Ref;

class CareerTruckAddOns : public testing_support::LevelSceneTest {
 protected:
  Ref<vehicle::VehicleCamera> Rig() {
    return career().Korv_Camera->GetComponent<vehicle::VehicleCamera>();
  }
  Ref<game::TruckEngineSound> Sound() {
    return career().Korv_Player->GetComponent<game::TruckEngineSound>();
  }
  // The drag after a second of easing toward 0.1 from 1.
  float DragAfterEasing() {
    auto vc = career().Korv_Player->GetComponent<game::VehicleController>();
    vc->Rigidbody->set_drag(1.0f);
    for (int i = 0; i < 50; ++i) vc->SmoothDragTransition(0.1f);
    return vc->Rigidbody->drag();
  }
};

TEST_F(CareerTruckAddOns, ACareerTruckFramesTheRigAndListensAtItsCamera) {
  PlayCareer(0);
  auto config = career().Korv_Player->GetComponent<game::CameraConfig>();
  EXPECT_FLOAT_EQ(Rig()->chaseHeight, config->cameraHeight);
  config->cameraDistance = 11.0f;
  career().Korv_Player->SetActive(false);
  career().Korv_Player->SetActive(true);
  EXPECT_FLOAT_EQ(Rig()->chaseDistance, 11.0f);
  ASSERT_TRUE(Sound()->audioListener);
  EXPECT_EQ(Sound()->audioListener->name(), "Camera");
  EXPECT_TRUE(Sound()->audioListener->GetComponent<engine::AudioListener>());
}

TEST_F(CareerTruckAddOns, AStuntTruckLeavesTheScenesFramingButStillListensAtTheCamera) {
  Play(2, 0);
  EXPECT_FLOAT_EQ(Rig()->chaseHeight, 2.4f);
  ASSERT_TRUE(Sound()->audioListener);
  EXPECT_EQ(Sound()->audioListener->name(), "Camera");
}

TEST_F(CareerTruckAddOns, TheBrakeHeldKeepsTheDragAndAMissingBrakeCountsAsLetGo) {
  PlayCareer(0);
  EXPECT_LT(DragAfterEasing(), 0.5f);
  career().Brake->isPressing = true;
  EXPECT_FLOAT_EQ(DragAfterEasing(), 1.0f);
  career().Brake = nullptr;
  EXPECT_LT(DragAfterEasing(), 0.5f);
  Play(2, 0);
  EXPECT_FLOAT_EQ(DragAfterEasing(), 1.0f);  // stunt trucks keep their airborne drag
}

// A rig without its camera component, or without the camera two levels below it, is skipped.
TEST(CareerCameraRig, ARigWithoutItsPartsIsLeftAlone) {
  for (bool withCamera : {false, true}) {
    SCOPED_TRACE(withCamera);
    engine::World world;
    game::SaveData::CurrentMode = 0;
    Ref<game::CareerController> career;
    Ref<game::CameraConfig> config;
    Ref<game::TruckEngineSound> sound;
    {
      engine::World::BuildScope scope(world);
      career = world.CreateGameObject("CareerController")->AddComponent<game::CareerController>();
      career->set_enabled(false);
      career->Korv_Camera = world.CreateGameObject("Korv_Camera");
      // The listener sits on the rig's only child, not below it.
      world.CreateGameObject("Camera", &career->Korv_Camera->transform())
          ->AddComponent<engine::AudioListener>();
      if (withCamera) career->Korv_Camera->AddComponent<vehicle::VehicleCamera>();
      auto truck = world.CreateGameObject("Truck");
      config = truck->AddComponent<game::CameraConfig>();
      sound = truck->AddComponent<game::TruckEngineSound>();
      sound->audioSourceOptimisation = engine_sound::AudioSourceOptimisation::PauseByDistance;
    }
    world.StepFrames(2);
    EXPECT_FALSE(sound->audioListener);
    EXPECT_TRUE(sound->sourcesCreated());
    // The framing needs only the rig's camera component, not the camera below it.
    if (withCamera) {
      EXPECT_FLOAT_EQ(career->Korv_Camera->GetComponent<vehicle::VehicleCamera>()->chaseHeight,
                      config->cameraHeight);
    }
  }
}

}  // namespace
