#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/bind.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace game {

// The reward of a rewarded offer: a screen's own method, handed to the persistent ad handler and
// run when the SDK reports the reward. It stays bound to the screen that offered it: once that
// screen is gone (its scene unloaded), running it grants nothing.
class RewardUserDelegate {
 public:
  RewardUserDelegate() = default;
  RewardUserDelegate(const engine::Component& owner, std::function<void()> reward);
  // The usual form: `RewardUserDelegate(*this, &FortuneWheel::Spin1)`.
  template <class T>
  RewardUserDelegate(T& owner, void (T::*reward)());

  // A reward was given; an empty delegate is what a handler starts with.
  explicit operator bool() const { return static_cast<bool>(reward_); }
  // Runs the reward; false when it is empty or its owner is gone (nothing runs then).
  bool operator()() const;
  bool ownerAlive() const { return static_cast<bool>(owner_); }
  // "<object> (<Class>)" of the owner, kept for the log once the owner is gone.
  const std::string& ownerName() const { return owner_name_; }

 private:
  engine::Ref<const engine::Component> owner_;
  std::string owner_name_;
  std::function<void()> reward_;
};

template <class T>
RewardUserDelegate::RewardUserDelegate(T& owner, void (T::*reward)())
    : RewardUserDelegate(owner, engine::Bind(owner, reward)) {}

}  // namespace game
