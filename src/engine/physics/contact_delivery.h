#pragma once

// Who hears about a contact, shared by the 3D and 2D physics: the components of the collider's
// object, then those of its body's object when that is another one. Each call runs in the
// engine's guard; a component that was hidden, switched off or marked for destruction earlier in
// the same step hears nothing.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine::contact {

bool BeingDestroyed(const GameObject& object);
bool CanReceive(const Component& component);

template <class F>
void VisitObject(GameObject& object, const char* callback, F& call) {
  World& world = object.world();
  // By index: a callback may add components to the object.
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component* c = object.components()[i].get();
    if (!CanReceive(*c)) continue;
    world.Guarded(c, callback, [&] { call(*c); });
  }
}

template <class F>
void ForEachReceiver(GameObject& colliderObject, GameObject* bodyObject, const char* callback,
                     F&& call) {
  VisitObject(colliderObject, callback, call);
  if (bodyObject && bodyObject != &colliderObject) VisitObject(*bodyObject, callback, call);
}

}  // namespace engine::contact
