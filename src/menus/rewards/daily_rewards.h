#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/date_time.h"
#include "engine/ui/event.h"
#include "menus/rewards/daily_rewards_core.h"
#include "menus/rewards/reward.h"

namespace game {

// The day streak: one claim a day. A claim 24 to 48 hours after the last gives the next day (day
// 1 again after the last day of the list); 48 hours or more start the streak again at day 1.
// Only a claim is stored: the day, the time (clock plus the debug shift) and the shift.
class DailyRewards : public DailyRewardsCore<DailyRewards> {
 public:
  static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
  static constexpr const char* LAST_REWARD = "LastReward";
  static constexpr const char* DEBUG_TIME = "DebugTime";
  static constexpr const char* FMT = "O";

  // Entry d - 1 is day d's reward.
  std::vector<Reward> rewards;
  engine::DateTime lastRewardTime;
  // The day that can be claimed now; 0 = none.
  int availableReward = 0;
  // The last day claimed in this cycle; 0 = none.
  int lastReward = 0;
  bool keepOpen = true;
  // Raised with the day when a claim is made.
  engine::Event<int> onClaimPrize;
  engine::TimeSpan debugTime;

  void Start() override;
  void OnApplicationPause(bool paused) override;

  void InitializeTimer();
  void LoadDebugTime();
  void CheckRewards();
  void ClaimPrize();
  // The time left until 24 hours after the last claim.
  engine::TimeSpan GetTimeDifference() const;
  // Day `day`'s reward; none for a day outside the list.
  std::optional<Reward> GetReward(int day) const;
  void Reset();

  std::string GetLastRewardKey() const { return LAST_REWARD; }
  std::string GetLastRewardTimeKey() const { return LAST_REWARD_TIME; }
  std::string GetDebugTimeKey() const { return DEBUG_TIME; }

 private:
  // The clock with the debug shift, as claims are stored and compared.
  engine::DateTime ShiftedNow() const;
};

}  // namespace game
