#pragma once

#include "engine/ref.h"
#include "engine/static.h"
#include "engine/world.h"

namespace game::Brisvane {

// The one component of a kind in the current scene, found on first use and kept; once it is gone
// (a new visit of the scene) the next use finds the new one. Every new world starts afresh.
template <class T>
class SceneInstance {
 public:
  engine::Ref<T> Get() {
    if (!cached_) cached_ = engine::World::Current().FindObjectOfType<T>();
    return cached_;
  }

 private:
  engine::StaticRef<T> cached_;
};

}  // namespace game::Brisvane
