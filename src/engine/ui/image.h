#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// A picture on a panel. Its fill (a loading bar, a fuel gauge) always stays within 0..1.
class Image : public Graphic {
 public:
  Sprite sprite;

  float fillAmount() const { return fill_amount_; }
  void set_fillAmount(float fill);

  // Sizes the widget's rectangle to the sprite's own size.
  void SetNativeSize();

 private:
  float fill_amount_ = 1.0f;
};

}  // namespace engine
