/*
 * Keeps the orbit as two angles, which time and dragging change, and turns them into a camera pose
 * once a frame in LateUpdate, after the frame's updates have run.
 */
#include "menus/screens/wz_showroom_camera.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/pointer.h"
#include "engine/time.h"

namespace game {

float Wz_ShowroomCamera::ClampAngle(float angle, float min, float max) {
  // With limits 5 and 35, 370 becomes 10 and stays, 350 is held at 35, and -370 becomes -10 and is
  // held at 5.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  if (angle < min) return min;
  if (angle > max) return max;
  return angle;
}

void Wz_ShowroomCamera::LateUpdate() {
  if (!target) {
    set_enabled(false);
    return;
  }
  if (orbitingNow) orbitX += time().deltaTime() * orbitSpeed;
  orbitY = ClampAngle(orbitY, minY, maxY);

  const engine::Quaternion wantedRotation = engine::Euler(orbitY, orbitX, 0.0f);
  // The offset lies straight behind the target and is swung round by the rotation, so the camera
  // faces the target at any angle.
  const engine::Vector3 wantedPosition =
      wantedRotation * engine::Vector3(0.0f, 0.0f, -distance) + target->transform().position();

  engine::Transform& self = transform();
  if (smooth) {
    // At 60 frames a second t is about 0.17, so each frame closes about a sixth of the remaining
    // gap.
    const float t = time().unscaledDeltaTime() * kSmoothingRate;
    self.set_position(engine::Lerp(self.position(), wantedPosition, t));
    self.set_rotation(engine::Slerp(self.rotation(), wantedRotation, t));
  } else {
    self.set_position(wantedPosition);
    self.set_rotation(wantedRotation);
  }
}

void Wz_ShowroomCamera::ToggleAutoRotation(bool state) {
  orbitingNow = state;
}

void Wz_ShowroomCamera::OnDrag(const engine::PointerEventData& event) {
  // With the default dragSpeed of 10 a pixel turns 0.2 degrees, so 100 pixels turn 20.
  orbitX += event.delta.x * dragSpeed * kDragScale;
  orbitY -= event.delta.y * dragSpeed * kDragScale;
}

void Wz_ShowroomCamera::ResetOrbit() {
  orbitX = -52.0f;
  orbitY = 6.0f;
}

}  // namespace game
