/*
 * Works out which day of the reward streak can be claimed and stores each claim in the prefs.
 * Start reads the clock, loads the debug shift and runs CheckRewards, which derives
 * availableReward and lastReward from the stored day and time. ClaimPrize raises onClaimPrize,
 * stores the claim and runs CheckRewards again, so the fields follow the prefs. Times are compared
 * and stored through ShiftedNow, which adds the debug shift to the clock.
 */
#include "menus/rewards/daily_rewards.h"

#include <climits>
#include <cmath>
#include <string>

#include "engine/date_text.h"
#include "engine/prefs.h"
#include "state/sound_manager.h"

namespace game {

namespace {

engine::TimeSpan PhoneOffset(engine::World& world) {
  return engine::Device::Of(world).clock().utcOffset();
}

// Whole hours of a span, fraction dropped, held within int.
int WholeHours(engine::TimeSpan span) {
  // The range is tested while the value is still a double, because casting one outside int's range
  // is undefined. 49.9 gives 49 and -49.9 gives -49.
  const double hours = std::trunc(span.TotalHours());
  if (hours >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (hours <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(hours);
}

}  // namespace

void DailyRewards::Start() {
  InitializeTimer();
}

void DailyRewards::InitializeTimer() {
  // The clock must be read first: LoadDebugTime tests the shift against now, and CheckRewards
  // needs both.
  InitializeDate();
  if (!isErrorConnect) {
    LoadDebugTime();
    CheckRewards();
    onInitialize.Invoke(*this, "onInitialize", false, "");
  } else {
    onInitialize.Invoke(*this, "onInitialize", true, errorMessage);
  }
}

void DailyRewards::LoadDebugTime() {
  const int hours = engine::Prefs::Of(world()).GetInt(DEBUG_TIME, 0);
  const auto shift = engine::TimeSpan::TryFromHours(hours);
  // A stored shift is outside input: one that would move the clock off the calendar is dropped.
  if (!shift || !now.TryAdd(*shift)) {
    world().log().Warning("The stored debug shift of " + std::to_string(hours) +
                          " hours would leave the calendar; it reads as 0");
    debugTime = engine::TimeSpan();
    return;
  }
  debugTime = *shift;
}

engine::DateTime DailyRewards::ShiftedNow() const {
  // A shift that would leave the calendar falls back to the plain clock.
  return now.TryAdd(debugTime).value_or(now);
}

void DailyRewards::CheckRewards() {
  auto& prefs = engine::Prefs::Of(world());
  const std::string stored = prefs.GetString(LAST_REWARD_TIME, "");
  lastReward = prefs.GetInt(LAST_REWARD, 0);
  const int days = static_cast<int>(rewards.size());
  if (lastReward < 0 || lastReward > days) {
    world().log().Warning("The stored last reward " + std::to_string(lastReward) +
                          " is not a day of the list; the cycle starts again");
    lastReward = days;  // as after the last day: day 1 comes next
  }
  if (stored.empty()) {
    availableReward = 1;
    return;
  }
  const auto parsed = engine::ParseDate(stored, PhoneOffset(world()), engine::DateForm::RoundTrip);
  if (!parsed) {
    // Without a readable time the streak cannot go on; the next claim writes a good one.
    world().log().Warning("The stored last reward time \"" + stored +
                          "\" does not read as a date; counted as never claimed");
    lastReward = 0;
    availableReward = 1;
    return;
  }
  lastRewardTime = *parsed;
  const engine::TimeSpan elapsed = ShiftedNow() - lastRewardTime;
  world().log().Info(" Last claim was " + std::to_string(WholeHours(elapsed)) + " hours ago.");
  // A clock set back counts as one set forward.
  const double daysSince = std::trunc(std::fabs(elapsed.TotalHours()) / 24.0);
  // 23.9 h gives 0, 30 h and -30 h both give 1, and 48 h gives 2, which ends the streak.
  if (daysSince == 1.0) {
    // With 7 rewards and day 7 claimed last, day 1 is next. Clearing lastReward keeps the window
    // from showing days 2 to 7 as already claimed.
    if (lastReward == days) {
      availableReward = 1;
      lastReward = 0;
    } else {
      availableReward = lastReward + 1;
      world().log().Info(" Player can claim prize " + std::to_string(availableReward));
    }
  } else if (daysSince == 0.0) {
    availableReward = 0;
  } else {
    lastReward = 0;
    availableReward = 1;
    world().log().Info(" Prize reset ");
  }
}

void DailyRewards::ClaimPrize() {
  if (availableReward >= 1) {
    onClaimPrize.Invoke(*this, "onClaimPrize", availableReward);
    world().log().Info("Reward [" + std::to_string(availableReward) + "] Claimed!");
    auto& prefs = engine::Prefs::Of(world());
    prefs.SetInt(LAST_REWARD, availableReward);
    // The shifted time is stored because CheckRewards compares against the shifted clock; with the
    // plain clock, a 24 h shift would make this claim look a day old at once.
    prefs.SetString(LAST_REWARD_TIME, engine::FormatDate(ShiftedNow(), PhoneOffset(world()),
                                                         engine::DateForm::RoundTrip));
    prefs.SetInt(DEBUG_TIME, WholeHours(debugTime));
    if (SoundManager::instance) SoundManager::instance->PlayPartyPopper();
  } else {
    world().log().Error("Error! The player is trying to claim the same reward twice.");
  }
  // Reading the claim back gives an elapsed time near zero, so availableReward becomes 0 and a
  // second claim is refused.
  CheckRewards();
}

engine::TimeSpan DailyRewards::GetTimeDifference() const {
  // A claim 5 h ago with no shift gives -5 h + 24 h = 19 h left; zero or less means the wait is
  // over.
  return (lastRewardTime - now) - debugTime + engine::TimeSpan(24, 0, 0);
}

std::optional<Reward> DailyRewards::GetReward(int day) const {
  if (day < 1 || day > static_cast<int>(rewards.size())) return std::nullopt;
  return rewards[static_cast<size_t>(day - 1)];
}

void DailyRewards::OnApplicationPause(bool paused) {
  // The base refreshes the clock on a return from the background, so it runs before the check that
  // uses it.
  DailyRewardsCore::OnApplicationPause(paused);
  CheckRewards();
}

// Only the stored keys go. debugTime and lastRewardTime keep their values, so the window's reset
// button clears them itself.
void DailyRewards::Reset() {
  auto& prefs = engine::Prefs::Of(world());
  prefs.DeleteKey(LAST_REWARD);
  prefs.DeleteKey(LAST_REWARD_TIME);
  prefs.DeleteKey(DEBUG_TIME);
}

}  // namespace game
