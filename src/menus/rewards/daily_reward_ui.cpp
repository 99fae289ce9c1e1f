#include "menus/rewards/daily_reward_ui.h"

#include <string>

#include "state/shown.h"

namespace game {

void DailyRewardUI::Initialize() {
  if (textDay) textDay->set_text("Day " + std::to_string(day));
  if (textReward) {
    if (reward.reward >= 1)
      textReward->set_text(std::to_string(reward.reward) +
                           (showRewardName ? " " + reward.unit : std::string()));
    else
      textReward->set_text(reward.unit);
  }
  if (imageReward) imageReward->sprite = reward.sprite;
}

// Every state sets all three markers: left as they were, a tile that became available would keep
// its lock and a tile of a new cycle would show both its check and its lock.
void DailyRewardUI::Refresh() {
  SetShown(claimGlow, state == DailyRewardState::UNCLAIMED_AVAILABLE);
  SetShown(claimedCheck, state == DailyRewardState::CLAIMED);
  SetShown(Lock, state == DailyRewardState::UNCLAIMED_UNAVAILABLE);
}

}  // namespace game
