/*
 * Runs the ladder from one stored number, the steps taken. ShowReward offers a video only when it
 * is that step's turn, the row's `give` member comes back as the reward callback, and GiveReward
 * pays, moves the number on and redraws the marks. The turn check and the marks both read the
 * number through StepsTaken, so they agree on which step is next.
 */
#include "menus/rewards/watch_video_coins.h"

#include <array>
#include <string>

#include "engine/prefs.h"
#include "engine/world.h"
#include "services/ads_calling.h"
#include "services/interstitial_request.h"
#include "state/coins.h"
#include "state/shown.h"

namespace game {

namespace {

constexpr const char* kVideoReward = "VideoReward";

// The ladder, one row a step: what it pays and the reward that runs when its video is watched.
struct LadderStep {
  int coins;
  void (WatchVideoCoins::*give)();
};
constexpr std::array<LadderStep, WatchVideoCoins::kSteps> kLadder = {{
    {200, &WatchVideoCoins::GiveReward1},
    {400, &WatchVideoCoins::GiveReward2},
    {600, &WatchVideoCoins::GiveReward3},
    {800, &WatchVideoCoins::GiveReward4},
    {1000, &WatchVideoCoins::GiveReward5},
}};

// Steps count from 1 and rows from 0: step 3 reads row 2, which pays 600. The step must lie in 1
// to kSteps.
const LadderStep& RowOf(int step) {
  return kLadder[static_cast<size_t>(step - 1)];
}

}  // namespace

void WatchVideoCoins::Start() {
  UpdateUI();
}

int WatchVideoCoins::StepsTaken() const {
  const auto& prefs = engine::Prefs::Of(world());
  if (!prefs.HasKey(kVideoReward)) return 0;
  const int taken = prefs.GetInt(kVideoReward, 0);
  // GiveReward stores 1 to 4 and deletes the key at the fifth step, so a full ladder is never
  // stored as 5.
  if (taken >= 1 && taken < kSteps) return taken;
  // Any other value would match no step and leave the ladder dead for good.
  world().log().Warning("The stored video ladder step " + std::to_string(taken) +
                        " is not one of 1 to 4; the ladder starts at step 1");
  return 0;
}

Videos& WatchVideoCoins::Step(int step) {
  Videos* steps[kSteps] = {&video1, &video2, &video3, &video4, &video5};
  return *steps[step - 1];
}

void WatchVideoCoins::ShowReward(int step) {
  // With 2 steps taken only step 3 passes; a tap on a taken or a locked step ends here.
  if (StepsTaken() != step - 1) return;
  const std::string coins = std::to_string(RowOf(step).coins);
  if (auto ads = AdsCalling())
    ads->ShowRewardedVideoWithPanel(AdHandler::RewardUserDelegate(*this, RowOf(step).give),
                                    "WOULD YOU LIKE TO GET " + coins + " COINS?");
}

void WatchVideoCoins::GiveReward(int step) {
  Coins::Add(RowOf(step).coins);
  auto& prefs = engine::Prefs::Of(world());
  if (step < kSteps)
    prefs.SetInt(kVideoReward, step);
  else
    prefs.DeleteKey(kVideoReward);  // the ladder starts again
  SetShown(RewardedPanel, true);
  if (RewardText) RewardText->set_text("Got " + std::to_string(RowOf(step).coins) + " Coins");
  // Must follow the change of the key, from which the marks are worked out; after the fifth step
  // none is taken and step 1 glows again.
  UpdateUI();
  if (auto ads = AdsCalling()) ads->AfterRewardBigBannerContinue();
}

void WatchVideoCoins::UpdateUI() {
  if (updateCoins) updateCoins->UpdateCoinsTexts();
  const int taken = StepsTaken();
  for (int step = 1; step <= kSteps; ++step) {
    const Videos& marks = Step(step);
    // With 2 taken, steps 1 and 2 show the tick, 3 the glow, and 4 and 5 the lock.
    const bool done = step <= taken;
    const bool next = step == taken + 1;
    SetShown(marks.Lock, !done && !next);
    SetShown(marks.Glow, next);
    SetShown(marks.Tick, done);
  }
}

void WatchVideoCoins::ShowInterstitial() {
  RequestInterstitial();
}

}  // namespace game
