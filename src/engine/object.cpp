/*
 * Ties the shared Handle to its object's lifetime, from construction to destruction.
 */
#include "engine/object.h"

namespace engine {

Object::Object() : handle_(new Handle) {
  handle_->target = this;
}

Object::~Object() {
  Invalidate();
}

}  // namespace engine
