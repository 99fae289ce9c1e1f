#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace engine {
struct PointerEventData;
}

namespace game {

// The showroom's camera rig: it circles a target point at a fixed distance, turning slowly by
// itself, and the player turns it further by dragging (through the drag panel). The pitch is
// bounded, the yaw is not. The automatic turning follows scaled time; the easing towards the
// wanted pose follows real time, so the camera settles even while play is frozen.
class Wz_ShowroomCamera : public engine::Component {
 public:
  // The point to orbit; without it the camera switches itself off. A Ref to the target's
  // object, since a transform lives and dies with it.
  engine::Ref<engine::GameObject> target;
  float distance = 8.0f;
  bool orbitingNow = true;
  float orbitSpeed = 5.0f;  // degrees of yaw per second
  bool smooth = true;
  float smoothingFactor = 5.0f;  // kept for scene data; the easing rate is kSmoothingRate
  float minY = 5.0f;
  float maxY = 35.0f;
  float dragSpeed = 10.0f;
  float orbitX = 0.0f;  // yaw, degrees, unbounded
  float orbitY = 0.0f;  // pitch, degrees

  static constexpr float kSmoothingRate = 10.0f;
  static constexpr float kDragScale = 0.02f;

  void LateUpdate() override;

  // The pitch rule: one turn taken off an angle beyond a full turn either way, then the angle
  // held within [min, max].
  static float ClampAngle(float angle, float min, float max);
  void ToggleAutoRotation(bool state);
  // Turns by the pointer's movement of this frame, in screen pixels; dragging up lowers the
  // pitch. The next placement bounds it.
  void OnDrag(const engine::PointerEventData& event) override;
  void ResetOrbit();
};

}  // namespace game
