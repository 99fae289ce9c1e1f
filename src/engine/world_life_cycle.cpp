// Wake, enable, start and disable: when each component hears which callback.
#include "engine/world.h"

namespace engine {

void World::CloseBuildScope() {
  std::vector<Component*> pending;
  pending.swap(pending_components_);
  for (Component* c : pending) c->pending_ = false;
  for (Component* c : pending)
    if (!c->freed_ && c->owner_->activeInHierarchy()) Wake(*c);
}

void World::Wake(Component& c) {
  if (c.silenced_ || c.freed_) return;
  if (!c.awoken_) {
    if (build_depth_ > 0) {
      if (!c.pending_) {
        c.pending_ = true;
        pending_components_.push_back(&c);
      }
      return;
    }
    c.awoken_ = true;
    Guarded(&c, "Awake", [&] { c.Awake(); });
    if (c.destroy_requested_ || c.owner_->destroy_requested_) {
      c.silenced_ = true;
      return;
    }
  }
  if (c.enabled_ && !c.enable_delivered_ && c.owner_->activeInHierarchy()) {
    c.enable_delivered_ = true;
    Guarded(&c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.started_ && !c.start_queued_) {
      c.start_queued_ = true;
      start_queue_.emplace_back(&c);
    }
  }
}

void World::Disable(Component& c) {
  if (!c.enable_delivered_) return;
  c.enable_delivered_ = false;
  Guarded(&c, "OnDisable", [&] { c.OnDisable(); });
}

void World::RunStarts() {
  for (size_t i = 0; i < start_queue_.size(); ++i) {
    Component* c = start_queue_[i].get();
    if (!c) continue;
    c->start_queued_ = false;
    if (c->started_ || !c->enable_delivered_ || c->silenced_) continue;
    c->started_ = true;
    Guarded(c, "Start", [&] { c->Start(); });
  }
  start_queue_.clear();
}

void World::MarkActivation(GameObject& go, bool parentActive,
                           std::vector<Ref<GameObject>>& changed) {
  const bool now = go.active_self_ && parentActive;
  if (now == go.active_in_hierarchy_) return;
  go.active_in_hierarchy_ = now;
  changed.emplace_back(&go);
  for (Transform* child : go.transform_.children_)
    MarkActivation(child->gameObject(), now, changed);
}

void World::RefreshActivation(GameObject& root, bool parentActive) {
  // The whole subtree takes its new state first, so that every callback reads the hierarchy as
  // it now is (a parent's OnEnable sees its children active); then the callbacks run, parents
  // first.
  std::vector<Ref<GameObject>> changed;
  MarkActivation(root, parentActive, changed);
  for (const auto& ref : changed) {
    GameObject* go = ref.get();
    if (!go) continue;
    const bool now = go->active_in_hierarchy_;
    // Index loop: a callback may add components while we walk; one that flips this object
    // again has delivered its own callbacks.
    for (size_t i = 0; i < go->components_.size() && go->active_in_hierarchy_ == now; ++i) {
      Component& c = *go->components_[i];
      if (now) {
        Wake(c);
      } else {
        Disable(c);
        scheduler_.StopAll(c);
      }
    }
  }
}

void World::ActivationChanged(GameObject& go) {
  const Transform* parent = go.transform_.parent_;
  RefreshActivation(go, parent ? parent->gameObject().active_in_hierarchy_ : true);
}

void World::ComponentAttached(Component& c) {
  components_.push_back(&c);
  if (c.hooks_ & Component::kFixedUpdate) fixed_updates_.push_back(&c);
  if (c.hooks_ & Component::kUpdate) updates_.push_back(&c);
  if (c.hooks_ & Component::kLateUpdate) late_updates_.push_back(&c);
  if (c.owner_->activeInHierarchy()) Wake(c);
}

void World::ComponentEnabledChanged(Component& c) {
  if (!c.awoken_ || c.silenced_ || c.pending_) return;
  if (c.enabled_)
    Wake(c);
  else
    Disable(c);
}

}  // namespace engine
