#pragma once

#include "engine/engine.h"

namespace game {

// A truck's own chase-camera framing. Each time the truck is switched on in a career level or in
// the city it hands its distance, height and pitch to the mode controller's vehicle camera, so
// big and small trucks are framed alike. Stunt levels and the open world keep the scene's.
class CameraConfig : public engine::Component {
 public:
  float cameraDistance = 8.0f;
  float cameraHeight = 2.42f;
  float cameraPitch = 9.0f;  // degrees

  void OnEnable() override;
};

}  // namespace game
