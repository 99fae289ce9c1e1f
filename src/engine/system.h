#pragma once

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
  // An orderly quit, after the app-quit callbacks.
  virtual void Quitting(World& /*world*/) {}
};

}  // namespace engine
