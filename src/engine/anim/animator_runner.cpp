/*
 * Keeps a list of animator references and steps each live, active one once per frame, dropping
 * dead references as it goes.
 */
#include "engine/anim/animator_runner.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/world.h"

namespace engine {

void AnimatorRunner::Add(Animator& animator) {
  // Removing first keeps an animator from being listed, and so stepped, twice.
  Remove(animator);
  animators_.emplace_back(&animator);
}

void AnimatorRunner::Remove(const Animator& animator) {
  std::erase_if(animators_, [&](const Ref<Animator>& a) { return !a || a.get() == &animator; });
}

void AnimatorRunner::Animate(World& world) {
  // A copy, since a step may add or remove animators.
  const std::vector<Ref<Animator>> now = animators_;
  for (const auto& a : now)
    if (Animator* animator = a.get(); animator && animator->isActiveAndEnabled())
      world.Guarded(animator, "Animate", [animator] { animator->Step(); });
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
