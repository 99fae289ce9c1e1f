#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

class World;

// A service that lives as long as its world and hooks into the frame: physics, tweens and
// animators, the store, the SDK stand-ins. Each hook is optional.
class System {
 public:
  virtual ~System() = default;
  // Inside each physics step, after the per-step callbacks; raises contacts.
  virtual void PhysicsStep(World& /*world*/, float /*dt*/) {}
  // After routines and delayed calls: tweens and animators.
  virtual void Animate(World& /*world*/) {}
  // Last thing in a frame, after destroys and a scene load.
  virtual void EndOfFrame(World& /*world*/) {}
  // Before the objects of the old scene are destroyed.
  virtual void SceneUnloading(World& /*world*/) {}
  // The app goes to the background (true) or comes back, after the components heard of it.
  virtual void ApplicationPaused(World& /*world*/, bool /*paused*/) {}
  // An orderly quit, after the app-quit callbacks.
  virtual void Quitting(World& /*world*/) {}
};

namespace detail {
// What WorldSystem needs of World, so that a system's header does not pull in the whole world.
System* FindSystem(World& world, std::type_index type);
System& AdoptSystem(World& world, std::type_index type, std::unique_ptr<System> system);
World& CurrentWorld();
}  // namespace detail

// A system there is one of in each world, made on first use:
//
//   class TweenRunner : public WorldSystem<TweenRunner> { ... };
//   TweenRunner::Of(world).Add(...);
//
// It is made with its world when it has a constructor taking one, else with none. A program or a
// test may add its own first (World::AddSystem, e.g. the store on a file); `Of` then finds it.
template <class Self>
class WorldSystem : public System {
 public:
  static Self& Of(World& world) {
    if (Self* existing = Existing(world)) return *existing;
    std::unique_ptr<Self> made;
    if constexpr (std::is_constructible_v<Self, World&>) {
      made = std::make_unique<Self>(world);
    } else {
      made = std::make_unique<Self>();
    }
    return static_cast<Self&>(detail::AdoptSystem(world, typeid(Self), std::move(made)));
  }
  // The current world's (World::Current).
  static Self& Current() { return Of(detail::CurrentWorld()); }
  // Null when the world has none yet; for code that must not make one (a component going away).
  static Self* Existing(World& world) {
    return static_cast<Self*>(detail::FindSystem(world, typeid(Self)));
  }
};

}  // namespace engine
