/*
 * Makes the visible pieces of a level, each a kit object with a layer, a position and a named
 * material. The two functions differ in where the size goes: Scenery stretches the object itself,
 * while Block gives the size to a box collider and leaves the scale alone, so whatever is placed
 * under a block is not stretched with it.
 */
#include "scenes/scenery.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace game::scenes {

engine::Ref<engine::GameObject> Scenery(SceneKit& kit, const std::string& name, int layer,
                                        const engine::Vector3& centre, const engine::Vector3& size,
                                        const std::string& material) {
  auto go = kit.Object(name);
  go->set_layer(layer);
  go->transform().set_position(centre);
  go->transform().set_localScale(size);
  go->AddComponent<engine::Renderer>()->material().name = material;
  return go;
}

engine::Ref<engine::GameObject> Block(SceneKit& kit, const std::string& name, int layer,
                                      const engine::Vector3& centre, const engine::Vector3& size,
                                      const std::string& material) {
  auto go = kit.Object(name);
  go->set_layer(layer);
  go->transform().set_position(centre);
  go->AddComponent<engine::BoxCollider>()->set_size(size);
  go->AddComponent<engine::Renderer>()->material().name = material;
  return go;
}

}  // namespace game::scenes
