#pragma once

#include <memory>
#include <vector>

#include "engine/anim/tween_core.h"
#include "engine/system.h"

namespace engine {

class Object;
class World;

// Advances the tweens of one world in the frame's animation step, each on scaled or unscaled
// time. Time counts from the moment a tween is made, so one made during a frame's updates first
// moves in the next frame.
class TweenRunner : public WorldSystem<TweenRunner> {
 public:
  void Add(std::shared_ptr<TweenCore> core, World& world);
  // Ends every running tween of `target`; with `complete` each jumps to its end first.
  int KillTweensOf(const Object* target, bool complete);
  // Tweens not yet ended, sequences counted once.
  int activeCount() const;

  void Animate(World& world) override;

 private:
  void Step(World& world, TweenCore& core);
  std::vector<std::shared_ptr<TweenCore>> running_;
};

}  // namespace engine
