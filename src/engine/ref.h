#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/object.h"

namespace engine {

// Thrown when game code uses a Ref whose target is gone. The engine's callback guard catches it
// and logs it, so a missing reference ends one callback, never the program.
class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

// A non-owning handle to a game object or component. It reads as missing (`!ref`) once its target
// is destroyed, including at scene unload. Game code holds these instead of raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like `= nullptr`
  Ref(T* target)          // NOLINT(google-explicit-constructor)
      : handle_(target ? target->handle() : nullptr), ptr_(target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : handle_(other.handle_), ptr_(other.ptr_) {}

  bool alive() const { return handle_ && handle_->target != nullptr; }
  explicit operator bool() const { return alive(); }

  // The target, or nullptr when it is gone.
  T* get() const { return alive() ? ptr_ : nullptr; }

  T* operator->() const { return &checked(); }
  T& operator*() const { return checked(); }

  void reset() {
    handle_.reset();
    ptr_ = nullptr;
  }

  // Two refs are equal when they name the same live target, or are both missing.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
  }
  bool operator==(std::nullptr_t) const { return !alive(); }

 private:
  template <class U>
  friend class Ref;
  template <class To, class From>
  friend Ref<To> RefCast(const Ref<From>& from);

  T& checked() const {
    if (!alive()) throw MissingReference("the object of this reference has been destroyed");
    return *ptr_;
  }

  HandlePtr handle_;
  T* ptr_ = nullptr;
};

// Checked down-cast: missing when the target is gone or is not a To.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
  Ref<To> out;
  if (From* p = from.get()) {
    if (To* q = dynamic_cast<To*>(p)) {
      out.handle_ = from.handle_;
      out.ptr_ = q;
    }
  }
  return out;
}

}  // namespace engine
