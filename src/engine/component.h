#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Time;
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

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  Time& time() const;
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

 private:
  friend class GameObject;
  friend class World;
  friend class Scheduler;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_delivered_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool start_queued_ = false;
  bool destroy_requested_ = false;
  bool silenced_ = false;  // destroyed during its wake: no further callbacks
  bool freed_ = false;
  bool pending_ = false;  // waiting for its build scope to close
  std::unordered_map<std::string, std::function<void()>> methods_;
};

}  // namespace engine
