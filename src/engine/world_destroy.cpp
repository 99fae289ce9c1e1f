// Destroying: requests wait for the end of the frame; then a dying component hears OnDisable
// and OnDestroy, loses its routines and delayed calls, and every Ref to it reads as missing.
#include <algorithm>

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
      Retire(*c);
      // Off its object at once, so that lookups find the next one; freed with the rest.
      auto& list = c->owner_->components_;
      auto it = std::find_if(list.begin(), list.end(),
                             [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
      retired_.push_back(std::move(*it));
      list.erase(it);
    }
  }
  SweepDead();
}

// OnDisable for the whole tree first, then OnDestroy; then every Ref into the tree reads as
// missing. The memory goes in the sweep that ends the destroys.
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
  for (GameObject* go : tree) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      if (c.awoken_ && !c.silenced_) {
        c.silenced_ = true;
        Guarded(&c, "OnDestroy", [&] { c.OnDestroy(); });
      }
    }
  }
  // OnDestroy may have added components to a dying object; they die with it.
  for (GameObject* go : tree)
    for (auto& c : go->components_) Retire(*c);
  root.transform_.DetachFromParent();
  for (GameObject* go : tree) go->Invalidate();
  dead_objects_ = true;
}

void World::Retire(Component& c) {
  c.freed_ = true;
  c.silenced_ = true;
  c.Invalidate();
  retired_any_ = true;
}

// One pass over the lists for everything that died since the last sweep.
void World::SweepDead() {
  if (!retired_any_ && !dead_objects_) return;
  auto freed = [](const Component* c) { return c->freed_; };
  for (auto* list :
       {&components_, &fixed_updates_, &updates_, &late_updates_, &pending_components_})
    std::erase_if(*list, freed);
  scheduler_.ForgetFreed();
  if (dead_objects_)
    std::erase_if(objects_,
                  [](const std::unique_ptr<GameObject>& o) { return !o->handle()->target; });
  retired_.clear();
  retired_any_ = false;
  dead_objects_ = false;
}

}  // namespace engine
