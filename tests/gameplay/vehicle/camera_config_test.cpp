#include "gameplay/vehicle/camera_config.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "gameplay/vehicle/truck_engine_sound.h"
#include "platform/vehicle/vehicle_camera.h"
#include "state/save_data.h"
#include "support/world_fixture.h"

using engine::Ref;

namespace {

// Without a career or city controller there is no rig to fit: the scene's chase framing stays in
// every mode, and the engine sound keeps what the scene gave it.
TEST(CameraConfig, WithoutAModeControllerTheScenesChaseFramingStays) {
  for (int mode : {0, 1, 2, 3}) {
    SCOPED_TRACE(mode);
    engine::World world;
    game::SaveData::CurrentMode = mode;
    Ref<vehicle::VehicleCamera> camera;
    Ref<game::CameraConfig> config;
    Ref<game::TruckEngineSound> sound;
    {
      engine::World::BuildScope scope(world);
      camera = world.CreateGameObject("Korv_Camera")->AddComponent<vehicle::VehicleCamera>();
      auto truck = world.CreateGameObject("Truck");
      config = truck->AddComponent<game::CameraConfig>();
      config->cameraDistance = 12.0f;
      sound = truck->AddComponent<game::TruckEngineSound>();
      sound->audioSourceOptimisation = engine_sound::AudioSourceOptimisation::PauseByDistance;
    }
    world.StepFrames(2);
    config->gameObject().SetActive(false);
    config->gameObject().SetActive(true);
    EXPECT_EQ(camera->chaseDistance, 8.0f);
    EXPECT_EQ(camera->chaseHeight, 2.4f);
    EXPECT_FALSE(sound->audioListener);
    EXPECT_TRUE(sound->sourcesCreated());
  }
}

}  // namespace
