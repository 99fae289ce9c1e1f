/*
 * Sets the texture offset from total play time each frame, so arrows with equal speeds stay in
 * step.
 */
#include "gameplay/world/arrow_directional_movement.h"

namespace game {

void ArrowDirectionalMovement::Start() {
  rend = GetComponent<engine::Renderer>();
}

void ArrowDirectionalMovement::Update() {
  offsetX = static_cast<float>(time().time()) * Scrollx;
  if (rend) rend->material().mainTextureOffset = {offsetX, 0.0f};
}

}  // namespace game
