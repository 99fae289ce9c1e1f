/*
 * Turns its object each frame about an axis resolved once at start.
 */
#include "gameplay/world/object_rotator.h"

namespace game {

void ObjectRotator::Start() {
  switch (rotationAxis) {
    case Axis::X:
      rotationDirection = engine::kRight;
      break;
    case Axis::Y:
      rotationDirection = engine::kUp;
      break;
    case Axis::Z:
      rotationDirection = engine::kForward;
      break;
  }
}

void ObjectRotator::Update() {
  // Scaling by frame time keeps the rate steady: 100 degrees per second over 0.02 seconds gives 2
  // degrees.
  transform().Rotate(rotationDirection * rotationSpeed * time().deltaTime());
}

}  // namespace game
