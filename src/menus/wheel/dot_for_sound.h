#pragma once

#include "engine/component.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"

namespace game::Brisvane {

// A pin on the wheel's rim between two slices: it ticks each time the pointer strikes it.
class DotForSound : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> pointSprite;

  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game::Brisvane
