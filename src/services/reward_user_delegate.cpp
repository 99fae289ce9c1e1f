/*
 * Runs a stored reward only while its owner still exists.
 */
#include "services/reward_user_delegate.h"

namespace game {

// The name is composed now because the owner cannot be asked for it once gone.
RewardUserDelegate::RewardUserDelegate(const engine::Component& owner, std::function<void()> reward)
    : owner_(&owner),
      owner_name_(owner.name() + " (" + owner.TypeName() + ")"),
      reward_(std::move(reward)) {}

bool RewardUserDelegate::operator()() const {
  if (!reward_ || !owner_) return false;
  reward_();
  return true;
}

}  // namespace game
