#pragma once

#include <vector>

#include "engine/ref.h"
#include "engine/system.h"

namespace engine {

class Animator;
class World;

// Steps the shown animators of one world in the frame's animation step.
class AnimatorRunner : public WorldSystem<AnimatorRunner> {
 public:
  void Add(Animator& animator);
  void Remove(const Animator& animator);
  void Animate(World& world) override;

 private:
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
