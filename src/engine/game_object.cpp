/*
 * Keeps active flags, components and tree versions in step with the world. Each change raises the
 * version here and on every ancestor before the world is told of it.
 */
#include "engine/game_object.h"

#include "engine/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  TreeChanged();
  world_->ActivationChanged(*this);
}

// Only the root's flag counts; one set on a child has no effect.
bool GameObject::persistent() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().persistent_;
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t hooks) {
  // Owner, time and hooks are filled in before the world hears of the component.
  component->owner_ = this;
  component->time_ = &world_->time();
  component->hooks_ = hooks;
  Component& c = *component;
  components_.push_back(std::move(component));
  TreeChanged();
  world_->ComponentAttached(c);
}

void GameObject::HierarchyChanged() {
  TreeChanged();
  world_->ActivationChanged(*this);
}

void GameObject::TreeChanged() {
  for (Transform* t = &transform_; t; t = t->parent()) ++t->gameObject().tree_version_;
}

}  // namespace engine
