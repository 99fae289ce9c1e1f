/*
 * Follows a truck with the vehicle camera and checks its position, aim and field of view in each
 * mode. SetUp lets the truck settle for a second, so it stands still facing +z, and "behind" and
 * "ahead" can be compared by z alone.
 */
#include <gtest/gtest.h>

#include "platform/vehicle/scene_manager.h"
#include "platform/vehicle/truck_scene.h"
#include "platform/vehicle/vehicle_camera.h"
#include "support/world_fixture.h"

using engine::Ref;
using engine::Vector3;
using vehicle::CameraMode;
using vehicle::VehicleCamera;

namespace {

class Camera : public testing_support::WorldTest {
 protected:
  Ref<vehicle::CarController> truck;
  Ref<VehicleCamera> camera;
  void SetUp() override {
    Build([&](engine::World& w) {
      truck_scene::Ground(w);
      truck = truck_scene::Truck(w, {0, 0, 0}, {.playerInputs = false});
      camera = w.CreateGameObject("ChaseCamera")->AddComponent<VehicleCamera>();
      // The car is assigned by hand because a truck without player inputs does not become the
      // scene manager's active vehicle.
      camera->playerCar = truck;
    });
    Seconds(1.0);
  }
};

TEST_F(Camera, ChasesBehindTheActiveCarAndWidensWithSpeed) {
  EXPECT_EQ(vehicle::SceneManager::activePlayerCamera(), camera);
  // Setting these here keeps the expected figures independent of the defaults.
  camera->chaseDistance = 8.0f;
  camera->chaseHeight = 2.42f;
  camera->chasePitch = 9.0f;
  Frames(1);
  const Vector3 p = camera->transform().position();
  EXPECT_NEAR(p.z, truck->transform().position().z - 8.0f, 0.05f);
  EXPECT_NEAR(p.y, truck->transform().position().y + 2.42f, 0.05f);
  EXPECT_NEAR(camera->transform().eulerAngles().x, 9.0f, 0.1f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, camera->chaseMinimumFOV);
  truck->throttleInput = 1.0f;
  Seconds(4.0);
  EXPECT_GT(camera->fieldOfView, camera->chaseMinimumFOV + 5.0f);
  camera->chaseMaximumFOV = 80.0f;  // as a NOS boost does
  const float before = camera->fieldOfView;
  // Speed hardly changes in a single frame, so the wider view must come from the raised maximum.
  Frames(1);
  EXPECT_GT(camera->fieldOfView, before);
}

TEST_F(Camera, ModesPlaceTheRigAtTheSeatOrAtASpotAhead) {
  camera->cameraMode = CameraMode::FirstPerson;
  Frames(1);
  EXPECT_NEAR(engine::Distance(camera->transform().position(),
                               truck->transform().TransformPoint(camera->firstPersonOffset)),
              0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, camera->firstPersonFOV);
  camera->cameraMode = CameraMode::Cinematic;
  Frames(1);
  EXPECT_GT(camera->transform().position().z, truck->transform().position().z + 10.0f);
  // The dot product of two unit vectors exceeds 0.99 only within about 8 degrees, so the camera
  // must be looking at the truck.
  EXPECT_GT(
      glm::dot(camera->transform().forward(),
               engine::Normalized(truck->transform().position() - camera->transform().position())),
      0.99f);
  camera->cameraMode = CameraMode::Chase;
  // One frame must be enough to bring the camera from the spot ahead to behind the truck.
  Frames(1);
  EXPECT_LT(camera->transform().position().z, truck->transform().position().z);
}

}  // namespace
