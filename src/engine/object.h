#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Object;

// The shared cell every Ref to one object points at. The object clears it when it really goes
// away (end of frame after Destroy, or scene unload), which is what makes a Ref read as missing.
struct Handle {
  Object* target = nullptr;
  std::atomic<uint32_t> holders{0};  // the object and its Refs; the last one frees the cell
};

// One holder of a Handle, counted in the handle itself: half the size of a shared pointer, which
// every component carries into the cache lines the frame's passes read. Refs may be copied on
// other threads (an SDK's callback holding one), so the count is atomic.
class HandlePtr {
 public:
  HandlePtr() = default;
  HandlePtr(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like `= nullptr`
  explicit HandlePtr(Handle* handle) : handle_(handle) {
    if (handle_) handle_->holders.fetch_add(1, std::memory_order_relaxed);
  }
  HandlePtr(const HandlePtr& other) : HandlePtr(other.handle_) {}
  HandlePtr(HandlePtr&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  HandlePtr& operator=(HandlePtr other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~HandlePtr() { reset(); }

  void reset() {
    Handle* h = std::exchange(handle_, nullptr);
    if (h && h->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete h;
  }
  Handle* operator->() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  Handle* handle_ = nullptr;
};

// Root of everything a Ref can point at: game objects and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const HandlePtr& handle() const { return handle_; }

  // Cuts every Ref to this object; called just before the engine frees it.
  void Invalidate() { handle_->target = nullptr; }

 private:
  HandlePtr handle_;
};

}  // namespace engine
