#pragma once

#include <string>

#include "scenes/scene_kit.h"

namespace game::scenes {

// A piece of scenery on its render layer: a visual of `size` centred at `centre`, drawn with
// `material`.
engine::Ref<engine::GameObject> Scenery(SceneKit& kit, const std::string& name, int layer,
                                        const engine::Vector3& centre, const engine::Vector3& size,
                                        const std::string& material);

// The same with a solid box of that size, which trucks and the driver run into.
engine::Ref<engine::GameObject> Block(SceneKit& kit, const std::string& name, int layer,
                                      const engine::Vector3& centre, const engine::Vector3& size,
                                      const std::string& material);

}  // namespace game::scenes
