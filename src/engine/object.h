#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

// The shared cell every Ref to one object points at. The object clears it when it really goes
// away (end of frame after Destroy, or scene unload), which is what makes a Ref read as missing.
struct Handle {
  Object* target = nullptr;
};

// Root of everything a Ref can point at: game objects and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Handle>& handle() const { return handle_; }

  // Cuts every Ref to this object; called just before the engine frees it.
  void Invalidate() { handle_->target = nullptr; }

 private:
  std::shared_ptr<Handle> handle_;
};

}  // namespace engine
