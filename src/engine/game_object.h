#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/transform.h"

namespace engine {

class World;

// A named node of a scene: tag, layer, own active flag, transform and components.
// Active in hierarchy = its own flag and every ancestor's.
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return *world_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  // Takes effect at once: enables and disables run inside this call.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Destroy has been asked for; the object stays readable until the end of the frame.
  bool destroyRequested() const { return destroy_requested_; }
  // Outlives scene loads (set on the root).
  bool persistent() const;

  template <class T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned), Component::HooksOf<T>());
    return Ref<T>(raw);
  }

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return Ref<T>(t);
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.emplace_back(t);
    return out;
  }
  // Self first, then the children depth first; inactive objects only when asked.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !active_in_hierarchy_) return {};
    if (auto r = GetComponent<T>()) return r;
    for (Transform* child : transform_.children())
      if (auto r = child->gameObject().GetComponentInChildren<T>(includeInactive)) return r;
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto r = t->gameObject().GetComponent<T>()) return r;
    return {};
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Ticks when this object or one below it gains a component or is shown or hidden, and when
  // objects join, leave or reorder below it: while it stands still, a component lookup on this
  // tree gives what it gave before, unless what it found is gone (see ComponentCache).
  uint32_t treeVersion() const { return tree_version_; }

 private:
  friend class World;
  friend class Transform;

  template <class T>
  void CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive) const {
    if (!includeInactive && !active_in_hierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.emplace_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren(out, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component, uint8_t hooks);
  void HierarchyChanged();
  // This object's tree and those of its ancestors changed.
  void TreeChanged();

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroy_requested_ = false;
  bool persistent_ = false;
  uint32_t tree_version_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
  return owner_->GetComponentInParent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
