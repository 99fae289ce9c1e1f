#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/rewards/reward.h"

namespace game {

// One day's tile of the daily-reward window, with three markers: the glow of the day that can
// be claimed now, the check of a claimed day and the lock of a day still to come.
class DailyRewardUI : public engine::Component {
 public:
  enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

  bool showRewardName = false;
  engine::Ref<engine::Text> textDay;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::Image> imageRewardBackground;
  engine::Ref<engine::Image> imageReward;
  engine::Ref<engine::GameObject> claimGlow;
  engine::Ref<engine::GameObject> claimedCheck;
  engine::Ref<engine::GameObject> Lock;
  // The tile's day, 1-based.
  int day = 0;
  Reward reward;
  DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

  // Fills the tile's texts and picture from its day and reward.
  void Initialize();
  // Shows the markers of the tile's state.
  void Refresh();
};

}  // namespace game
