#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/physics2d/physics2d.h"
#include "engine/ref.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

namespace game::Brisvane {

class DotForSound;

// One slice of the wheel, a 2D trigger on the turning disc. Its index is its place among its
// siblings; each time the pointer comes over it, it becomes the wheel's selected slice, so the
// slice under the pointer when the disc stops wins.
class WheelPart : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> spRend;
  // The slice's label (3D text on the disc).
  engine::Ref<engine::Text> valueText;
  std::vector<engine::Ref<DotForSound>> pointCollider;
  int myIndex = 0;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game::Brisvane
