#pragma once

#include <algorithm>

#include "engine/ui/image.h"

namespace game {

// The fill of a loading bar that the screen also keeps itself, so that a scene built without its
// bar image still counts up and moves on instead of stalling on a missing object.
class BarFill {
 public:
  float Get(const engine::Ref<engine::Image>& bar) const { return bar ? bar->fillAmount() : fill_; }
  void Set(const engine::Ref<engine::Image>& bar, float fill) {
    fill_ = std::clamp(fill, 0.0f, 1.0f);
    if (bar) bar->set_fillAmount(fill_);
  }

 private:
  float fill_ = 0.0f;
};

}  // namespace game
