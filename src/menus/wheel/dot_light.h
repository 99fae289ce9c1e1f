#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"

namespace game::Brisvane {

// One light of the ring on the wheel's rim; the wheel switches it by its sprite.
class DotLight : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> spRend;
};

}  // namespace game::Brisvane
