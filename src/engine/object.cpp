#include "engine/object.h"

namespace engine {

Object::Object() : handle_(std::make_shared<Handle>()) {
  handle_->target = this;
}

Object::~Object() {
  Invalidate();
}

}  // namespace engine
