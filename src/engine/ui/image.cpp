/*
 * Bounds an image's fill and sizes its rectangle to its sprite.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::set_fillAmount(float fill) {
  // NaN is caught first because std::clamp would hand it straight back.
  fill_amount_ = std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  // An object without a rectangle gets one here.
  Ref<RectTransform> rect = GetComponent<RectTransform>();
  if (!rect) rect = gameObject().AddComponent<RectTransform>();
  rect->sizeDelta = sprite.size;
}

}  // namespace engine
