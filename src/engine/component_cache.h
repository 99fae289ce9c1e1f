#pragma once

#include <cstdint>

#include "engine/game_object.h"
#include "engine/ref.h"

namespace engine {

// A component lookup that a per-step callback can afford: it gives what GetComponent<T>() (or
// GetComponentInChildren<T>()) of the object would give, but looks again only when the object's
// tree has changed since (see GameObject::treeVersion) or what it found is gone. A component
// found once stays the first of its kind until it goes, since components only join at the end.
template <class T>
class ComponentCache {
 public:
  const Ref<T>& Get(const GameObject& object) { return Lookup(object, false); }
  // Self first, then the children depth first; active objects only.
  const Ref<T>& GetInChildren(const GameObject& object) {
    if (!object.activeInHierarchy()) return none_;
    return Lookup(object, true);
  }

 private:
  const Ref<T>& Lookup(const GameObject& object, bool children) {
    const bool current = object_ == &object && children_ == children &&
                         version_ == object.treeVersion() && (!had_one_ || found_);
    if (!current) {
      found_ = children ? object.GetComponentInChildren<T>() : object.GetComponent<T>();
      had_one_ = static_cast<bool>(found_);
      object_ = &object;
      children_ = children;
      version_ = object.treeVersion();
    }
    return found_;
  }

  Ref<T> found_;
  Ref<T> none_;
  const GameObject* object_ = nullptr;
  uint32_t version_ = 0;
  bool children_ = false;
  bool had_one_ = false;
};

}  // namespace engine
