#include "engine/world.h"

namespace engine {

void World::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

std::vector<std::string> World::sceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : scenes_) names.push_back(name);
  return names;
}

bool World::HasScene(std::string_view name) const {
  return scenes_.find(name) != scenes_.end();
}

bool World::LoadScene(const std::string& name) {
  if (name.empty() || !HasScene(name)) {
    log_.Error("LoadScene: there is no scene named \"" + name + "\"; nothing was loaded");
    return false;
  }
  pending_scene_ = name;
  return true;
}

// At the end of the frame: the systems hear of the unload, the old scene's objects go (all but
// those marked to outlive loads), and the builder runs inside a build scope.
void World::DoSceneLoad() {
  const std::string name = std::exchange(pending_scene_, {});
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->SceneUnloading(*this);
  for (auto& root : RootRefs())
    if (root && !root->persistent_) DestroyTreeNow(*root);
  ProcessDestroys();
  active_scene_ = name;
  ++scene_load_count_;
  scene_loaded_frame_ = time_.frame_count_;
  BuildScope scope(*this);
  try {
    scenes_.find(name)->second(*this);
  } catch (const std::exception& e) {
    log_.Error("Building scene \"" + name + "\" failed: " + e.what());
  }
}

}  // namespace engine
