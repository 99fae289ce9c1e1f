#pragma once

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace game {

// A road arrow whose texture scrolls along x with play time, so the arrows seem to run; they
// stand still while play is frozen.
class ArrowDirectionalMovement : public engine::Component {
 public:
  float Scrollx = 0.5f;  // texture offset per second
  float Scrolly = 0.5f;  // kept for the scene data; the arrows scroll along x only
  float offsetX = 0.0f;
  engine::Ref<engine::Renderer> rend;

  void Start() override;
  void Update() override;
};

}  // namespace game
