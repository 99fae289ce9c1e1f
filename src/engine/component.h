#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;
class Collider2D;
struct Collision2D;
struct PointerEventData;

// A behaviour attached to one game object. Every callback is optional; the engine calls them in
// the order docs/engine.md gives, each inside a guard that logs an exception and goes on.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  // Components are made in a pool of their own, side by side (see component_pool.h).
  static void* operator new(std::size_t size);
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void operator delete(void* memory, std::size_t size) noexcept;
  static void operator delete(void* memory, std::align_val_t alignment) noexcept;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  Time& time() const { return *time_; }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Life cycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Contacts, raised by the physics systems.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}

  // Pointer input on this object (on-screen controls).
  virtual void OnPointerDown(const PointerEventData& /*event*/) {}
  virtual void OnPointerUp(const PointerEventData& /*event*/) {}
  virtual void OnDrag(const PointerEventData& /*event*/) {}

  // Routines: the first segment runs inside this call.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  bool IsRunning(RoutineId id) const;

  // Methods that can be called by name: delayed calls, animation events, messages.
  void RegisterMethod(const std::string& name, std::function<void()> method);
  bool HasMethod(const std::string& name) const;
  // Calls a registered method at once; false when there is none of that name.
  bool SendMessage(const std::string& name);

  // Delayed calls by name on scaled time.
  void Invoke(const std::string& method, float seconds);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& method) const;

  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent() const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

  // The readable type name, for log lines.
  std::string TypeName() const;

  // The per-frame callbacks a class overrides. The world calls a callback only on components
  // that override it, so a component costs nothing in the passes it does not take part in.
  enum Hook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
  template <class T>
  static constexpr uint8_t HooksOf();

 private:
  friend class GameObject;
  friend class World;
  friend class Scheduler;

  GameObject* owner_ = nullptr;
  Time* time_ = nullptr;
  // Made on the first registration: most components register nothing.
  std::unique_ptr<std::unordered_map<std::string, std::function<void()>>> methods_;
  // Packed, so that a small component's own fields share the cache line that a pass reads.
  uint8_t hooks_ = 0;
  bool enabled_ : 1 = true;
  bool awoken_ : 1 = false;
  bool enable_delivered_ : 1 = false;  // OnEnable ran and OnDisable has not
  bool started_ : 1 = false;
  bool start_queued_ : 1 = false;
  bool destroy_requested_ : 1 = false;
  bool silenced_ : 1 = false;  // destroyed during its wake: no further callbacks
  bool freed_ : 1 = false;
  bool pending_ : 1 = false;  // waiting for its build scope to close
};

namespace detail {
// Whether T leaves a callback as Component has it. A callback that cannot be named from here (a
// private override) counts as overridden, so at worst a component is visited for nothing.
template <class T>
concept KeepsFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T>
concept KeepsUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept KeepsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
}  // namespace detail

template <class T>
constexpr uint8_t Component::HooksOf() {
  return static_cast<uint8_t>((detail::KeepsFixedUpdate<T> ? 0 : kFixedUpdate) |
                              (detail::KeepsUpdate<T> ? 0 : kUpdate) |
                              (detail::KeepsLateUpdate<T> ? 0 : kLateUpdate));
}

}  // namespace engine
