/*
 * Connects a component to its surroundings: identity and place come from the owning game object,
 * while routines and delayed calls are handed to the world's scheduler with this component as
 * their owner. Named methods live in a map on the component itself, and SendMessage runs them
 * through the world's guard. owner_ starts out null, so a component's constructor must not call
 * anything that reaches the object or the world.
 */
#include "engine/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/component_pool.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

Component::~Component() = default;

void* Component::operator new(std::size_t size) {
  return component_pool::Allocate(size);
}
// The size selects the pool's size class and must equal the one allocated; the virtual destructor
// ensures this when deleting through a base pointer.
void Component::operator delete(void* memory, std::size_t size) noexcept {
  component_pool::Free(memory, size);
}
// Over-aligned components are rare; the general heap serves them.
void* Component::operator new(std::size_t size, std::align_val_t alignment) {
  return ::operator new(size, alignment);
}
void Component::operator delete(void* memory, std::align_val_t alignment) noexcept {
  ::operator delete(memory, alignment);
}

Transform& Component::transform() const {
  return owner_->transform();
}
World& Component::world() const {
  return owner_->world();
}
const std::string& Component::name() const {
  return owner_->name();
}

void Component::set_enabled(bool on) {
  // Setting the same value again must not notify the world. The flag is stored before the call, so
  // the world sees the new state.
  if (enabled_ == on) return;
  enabled_ = on;
  world().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_->activeInHierarchy();
}

RoutineId Component::StartCoroutine(Routine routine) {
  return world().scheduler().Start(*this, std::move(routine));
}
// Only the id is passed on, so nothing here checks that the routine belongs to this component;
// IsRunning works the same way.
void Component::StopCoroutine(RoutineId id) {
  world().scheduler().Stop(id);
}
void Component::StopAllCoroutines() {
  world().scheduler().StopAll(*this);
}
bool Component::IsRunning(RoutineId id) const {
  return world().scheduler().Running(id);
}

// Registering a name again replaces its earlier method.
void Component::RegisterMethod(const std::string& name, std::function<void()> method) {
  if (!methods_)
    methods_ = std::make_unique<std::unordered_map<std::string, std::function<void()>>>();
  (*methods_)[name] = std::move(method);
}

bool Component::HasMethod(const std::string& name) const {
  return methods_ && methods_->count(name) > 0;
}

bool Component::SendMessage(const std::string& name) {
  if (!methods_) return false;
  auto it = methods_->find(name);
  if (it == methods_->end()) return false;
  // Calling through the map entry would destroy the running function if it replaced itself.
  auto fn = it->second;  // the method may re-register itself
  world().Guarded(this, name.c_str(), fn);
  // True means the method was found, not that it finished without an exception.
  return true;
}

void Component::Invoke(const std::string& method, float seconds) {
  world().scheduler().Schedule(*this, method, seconds, 0.0);
}
void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
  // A repeat of 0 is what Invoke passes for a single call, so it can't stand for a repeating one.
  if (rate <= 0.0f) {
    world().log().Error("InvokeRepeating \"" + method + "\" on " + name() +
                        ": the repeat rate must be above 0");
    return;
  }
  world().scheduler().Schedule(*this, method, delay, rate);
}
void Component::CancelInvoke() {
  // A null name covers all of this component's delayed calls; the overload with a name narrows it
  // to one method.
  world().scheduler().Cancel(*this, nullptr);
}
void Component::CancelInvoke(const std::string& method) {
  world().scheduler().Cancel(*this, &method);
}
bool Component::IsInvoking() const {
  return world().scheduler().Pending(*this, nullptr);
}
bool Component::IsInvoking(const std::string& method) const {
  return world().scheduler().Pending(*this, &method);
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
  // mangled name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
  // Namespaces only add noise to a log line; keep the class's own name.
  const auto cut = full.rfind("::", full.find('<'));
  // The search for "::" starts at the first '<', so template arguments keep their namespaces:
  // "engine::Foo<engine::Bar>" gives "Foo<engine::Bar>".
  return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace engine
