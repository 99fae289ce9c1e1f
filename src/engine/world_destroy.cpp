// Destroying: requests wait for the end of the frame; then a dying component hears OnDisable
// and OnDestroy, loses its routines and delayed calls, and every Ref to it reads as missing.
#include <unordered_set>

#include "engine/world.h"

namespace engine {

void World::Destroy(const Ref<GameObject>& object, float seconds) {
  GameObject* go = object.get();
  if (!go) return;
  if (seconds > 0.0f) {
    timed_destroys_.push_back({object, time_.time_ + seconds});
    return;
  }
  if (go->destroy_requested_) return;
  go->destroy_requested_ = true;
  destroy_objects_.push_back(object);
}

void World::Destroy(const Ref<Component>& component) {
  Component* c = component.get();
  if (!c || c->destroy_requested_) return;
  c->destroy_requested_ = true;
  destroy_components_.push_back(component);
}

void World::RunTimedDestroys() {
  for (size_t i = 0; i < timed_destroys_.size(); ++i) {
    if (timed_destroys_[i].due <= time_.time_ + Time::kEpsilon) {
      Destroy(timed_destroys_[i].object);
      timed_destroys_[i].object.reset();
    }
  }
  std::erase_if(timed_destroys_, [](const TimedDestroy& t) { return !t.object; });
}

void World::ProcessDestroys() {
  for (int round = 0; round < 64 && (!destroy_objects_.empty() || !destroy_components_.empty());
       ++round) {
    auto objects = std::exchange(destroy_objects_, {});
    auto components = std::exchange(destroy_components_, {});
    for (auto& r : objects)
      if (GameObject* go = r.get()) DestroyTreeNow(*go);
    for (auto& r : components) {
      Component* c = r.get();
      if (!c) continue;
      Disable(*c);
      scheduler_.StopAll(*c);
      if (c->awoken_ && !c->silenced_) {
        c->silenced_ = true;
        Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
      }
      GameObject* owner = c->owner_;
      FreeComponents({c});
      std::erase_if(owner->components_,
                    [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
  }
}

void World::DestroyTreeNow(GameObject& root) {
  std::vector<GameObject*> tree;
  CollectTree(root, tree);
  for (GameObject* go : tree) {
    go->destroy_requested_ = true;
    for (auto& c : go->components_) {
      Disable(*c);
      scheduler_.StopAll(*c);
    }
  }
  std::vector<Component*> dying;
  for (GameObject* go : tree) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      dying.push_back(&c);
      if (c.awoken_ && !c.silenced_) {
        c.silenced_ = true;
        Guarded(&c, "OnDestroy", [&] { c.OnDestroy(); });
      }
    }
  }
  // OnDestroy may have added components to a dying object; they die with it.
  dying.clear();
  for (GameObject* go : tree)
    for (auto& c : go->components_) dying.push_back(c.get());
  FreeComponents(dying);
  root.transform_.DetachFromParent();
  std::unordered_set<GameObject*> doomed(tree.begin(), tree.end());
  for (GameObject* go : tree) go->Invalidate();
  std::erase_if(objects_,
                [&](const std::unique_ptr<GameObject>& o) { return doomed.count(o.get()); });
}

void World::FreeComponents(const std::vector<Component*>& dying) {
  if (dying.empty()) return;
  std::unordered_set<const Component*> set(dying.begin(), dying.end());
  for (Component* c : dying) {
    c->freed_ = true;
    c->silenced_ = true;
    c->Invalidate();
  }
  std::erase_if(components_, [&](Component* c) { return set.count(c); });
  std::erase_if(pending_components_, [&](Component* c) { return set.count(c); });
  scheduler_.Forget(set);
}

}  // namespace engine
