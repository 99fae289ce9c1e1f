#pragma once

#include "engine/component_cache.h"
#include "engine/engine.h"
#include "engine/render/camera.h"

namespace vehicle {

class CarController;

enum class CameraMode { Chase, FirstPerson, Cinematic };

// The camera rig that follows the player's car. Chase: behind and above it at `chaseDistance`
// and `chaseHeight`, looking down by `chasePitch` degrees, its field of view widening with speed
// from the minimum to the maximum. First person: at the driver's seat. Cinematic: it waits at a
// spot ahead of the car and watches it pass. The rig moves its own object; `fieldOfView` is what
// its camera (on the rig's object or below it) shows.
class VehicleCamera : public engine::Component {
 public:
  CameraMode cameraMode = CameraMode::Chase;
  // The car followed; without one, the scene's active player car.
  engine::Ref<CarController> playerCar;

  float chaseDistance = 8.0f;
  float chaseHeight = 2.4f;
  float chasePitch = 9.0f;
  float chaseMinimumFOV = 50.0f;
  float chaseMaximumFOV = 70.0f;
  float chaseRotationDamping = 3.0f;  // how fast the rig swings round behind a turning car
  engine::Vector3 firstPersonOffset{0.0f, 1.8f, 1.5f};
  float firstPersonFOV = 60.0f;
  float cinematicFOV = 40.0f;
  float cinematicRange = 60.0f;  // the cinematic spot moves on once the car is this far

  float fieldOfView = 50.0f;

  engine::Ref<CarController> target() const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Chase(const CarController& car);
  void FirstPerson(const CarController& car);
  void Cinematic(const CarController& car);

  float yaw_ = 0.0f;
  bool placed_ = false;
  bool cinematic_spot_ = false;
  engine::ComponentCache<engine::Camera> camera_;  // looked up every late frame
};

}  // namespace vehicle
