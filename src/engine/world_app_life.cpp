// Going to the background and quitting, as the phone reports them.
#include "engine/world.h"

namespace engine {

void World::SetApplicationPaused(bool paused) {
  // Set first, so callbacks that read applicationPaused see the new state.
  paused_ = paused;
  // Indexed, with the size read again each turn, because a callback may add components and
  // invalidate iterators.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    // Destruction sets silenced_, so a dead component still listed is skipped.
    if (c->enable_delivered_ && !c->silenced_)
      Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  }
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->ApplicationPaused(*this, paused);
}

void World::Quit() {
  // A second call, even from a quit callback below, returns here and repeats nothing.
  if (quitting_) return;
  quitting_ = true;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->enable_delivered_ && !c->silenced_)
      Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  }
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Quitting(*this);
}

}  // namespace engine
