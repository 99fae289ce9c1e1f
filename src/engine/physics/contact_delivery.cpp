#include "engine/physics/contact_delivery.h"

namespace engine::contact {

bool BeingDestroyed(const GameObject& object) {
  // A tree being destroyed is marked from its root down, and its components hear their disable
  // on the way: a child may not carry the mark yet, its root does.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject().destroyRequested()) return true;
  return false;
}

bool CanReceive(const Component& component) {
  return component.isActiveAndEnabled() && !BeingDestroyed(component.gameObject());
}

}  // namespace engine::contact
