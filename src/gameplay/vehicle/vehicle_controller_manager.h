#pragma once

#include "engine/engine.h"
#include "gameplay/vehicle/stress_receiver.h"
#include "platform/vehicle/vehicle_camera.h"

namespace game {

// One per play scene: the camera-shake switch and the camera pieces that the truck add-ons and
// the stunt aerodynamics use. A second manager in a scene removes its own object at wake.
class VehicleControllerManager : public engine::Component {
 public:
  // The scene's manager; missing once its object is gone.
  static engine::Ref<VehicleControllerManager> Instance();

  bool CamShake = false;  // landings after a flight shake the camera
  engine::Ref<game::StressReceiver> StressReceiver;
  engine::Ref<vehicle::VehicleCamera> Camera;
  // Set when a nose zone sees the truck at speed, cleared at every shaken landing; nothing reads
  // it yet.
  bool isCinimaticCamera = false;

  void Awake() override;
};

}  // namespace game
