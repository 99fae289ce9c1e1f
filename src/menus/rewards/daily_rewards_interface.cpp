/*
 * Runs the daily-reward window on top of the DailyRewards component of the same object. UpdateUI
 * has that component recheck the streak, then sets every tile, the claim and close buttons and
 * readyToClaim from the result. Update advances the clock and, while nothing is claimable, shows
 * the countdown until it runs out and UpdateUI is called again. A claim comes back through the
 * onClaimPrize listener, which pays the coins and opens the reward panel; the rewarded video adds
 * its bonus through a separate callback.
 */
#include "menus/rewards/daily_rewards_interface.h"

#include <string>

#include "engine/bind.h"
#include "engine/world.h"
#include "menus/rewards/update_coins.h"
#include "platform/analytics/analytics.h"
#include "services/ads_calling.h"
#include "services/interstitial_request.h"
#include "state/coins.h"
#include "state/shown.h"

namespace game {

namespace {

// Added as a fixed sum, whichever day was claimed.
constexpr int kFiveXBonus = 400;

void RefreshCoinTexts() {
  if (UpdateCoins::instance) UpdateCoins::instance->UpdateCoinsTexts();
}

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

engine::Ref<DailyRewardsInterface> DailyRewardsInterface::Survivor() {
  // _instance() only looks, whereas instance() would create a hidden DailyRewards when there is
  // none. The result is therefore missing until one has woken.
  const auto& rewards = DailyRewards::_instance();
  return rewards ? rewards->GetComponent<DailyRewardsInterface>() : nullptr;
}

void ShowDailyRewardWindow(bool shown) {
  if (auto window = DailyRewardsInterface::Survivor()) SetShown(window->canvas, shown);
}

DailyRewardsInterface::DailyRewardsInterface() {
  RegisterMethod("OffRewardPanel", [this] { OffRewardPanel(); });
  RegisterMethod("DelayAdBtn", [this] { DelayAdBtn(); });
}

void DailyRewardsInterface::Awake() {
  SetShown(canvas, false);
  // Taken here so that OnEnable, which runs after Awake, can attach its listeners.
  dailyRewards = GetComponent<DailyRewards>();
}

void DailyRewardsInterface::OnEnable() {
  if (!dailyRewards) return;
  // The returned handles are kept so that OnDisable removes exactly these two listeners; otherwise
  // each new enabling would add another and a claim would be paid more than once.
  claim_listener_ = dailyRewards->onClaimPrize.AddListener(
      engine::Bind(*this, &DailyRewardsInterface::OnClaimPrize));
  initialize_listener_ = dailyRewards->onInitialize.AddListener(engine::Bind(
      *this, [this](bool error, std::string message) { OnInitialize(error, message); }));
}

void DailyRewardsInterface::OnDisable() {
  if (!dailyRewards) return;
  dailyRewards->onClaimPrize.RemoveListener(claim_listener_);
  dailyRewards->onInitialize.RemoveListener(initialize_listener_);
}

void DailyRewardsInterface::BindButtons() {
  const engine::Ref<DailyRewardsInterface> self(this);
  OnClick(buttonClaim, [self] {
    if (!self || !self->dailyRewards) return;
    // ClaimPrize raises the event that pays the reward and stores the claim, so UpdateUI below
    // already sees the day as claimed.
    self->dailyRewards->ClaimPrize();
    self->readyToClaim = false;
    self->UpdateUI();
  });
  OnClick(buttonClose, [self] {
    if (self) SetShown(self->panelReward, false);
  });
  OnClick(buttonCloseWindow, [self] {
    if (self) SetShown(self->canvas, false);
  });
  auto shift = [self](engine::TimeSpan by) {
    if (!self || !self->dailyRewards) return;
    DailyRewards& rewards = *self->dailyRewards;
    // A sum that overflows leaves the shift as it was. The new shift lives in memory and reaches
    // the prefs with the next claim.
    if (auto shifted = rewards.debugTime.TryAdd(by)) rewards.debugTime = *shifted;
    self->UpdateUI();
  };
  OnClick(buttonAdvanceDay, [shift] { shift(engine::TimeSpan(24, 0, 0)); });
  OnClick(buttonAdvanceHour, [shift] { shift(engine::TimeSpan(1, 0, 0)); });
  OnClick(buttonReset, [self] {
    if (!self || !self->dailyRewards) return;
    self->dailyRewards->Reset();
    self->dailyRewards->debugTime = engine::TimeSpan();
    // The earliest date makes the time left negative. With readyToClaim cleared, the next Update
    // therefore calls UpdateUI, which finds no stored claim and offers day 1.
    self->dailyRewards->lastRewardTime = engine::DateTime::MinValue();
    self->readyToClaim = false;
  });
  // There are no build indices: the scene is loaded again by its name.
  OnClick(buttonReloadScene, [self] {
    if (self) self->world().LoadScene(self->world().activeSceneName());
  });
}

void DailyRewardsInterface::Start() {
  SetShown(panelDebug, isDebug);
  if (buttonClose) buttonClose->gameObject().SetActive(false);
  BindButtons();
  UpdateUI();
  if (buttonReward5X) buttonReward5X->gameObject().SetActive(true);
}

void DailyRewardsInterface::UpdateUI() {
  if (!dailyRewards) return;
  dailyRewards->CheckRewards();
  const int available = dailyRewards->availableReward;
  const int last = dailyRewards->lastReward;
  bool claimable = false;
  for (const auto& tile : dailyRewardsUI) {
    if (!tile) continue;
    // The available day is tested before the claimed range. With last 2 and available 3, tiles 1
    // and 2 are claimed, 3 glows and 4 onward are locked; once day 3 is claimed, available is 0
    // and no tile glows.
    if (tile->day == available) {
      tile->state = DailyRewardUI::DailyRewardState::UNCLAIMED_AVAILABLE;
      claimable = true;
    } else if (tile->day > last) {
      tile->state = DailyRewardUI::DailyRewardState::UNCLAIMED_UNAVAILABLE;
    } else {
      tile->state = DailyRewardUI::DailyRewardState::CLAIMED;
    }
    tile->Refresh();
  }
  // The claim and close buttons exclude each other: while a reward waits, the window offers no
  // close button.
  if (buttonClaim) buttonClaim->gameObject().SetActive(claimable);
  if (buttonClose) buttonClose->gameObject().SetActive(!claimable);
  if (claimable && textTimeDue) textTimeDue->set_text("You can claim your reward!");
  readyToClaim = claimable;
}

void DailyRewardsInterface::Update() {
  if (!dailyRewards) return;
  // The clock moves first so that the countdown shows this frame's time.
  dailyRewards->TickTime();
  CheckTimeDifference();
}

void DailyRewardsInterface::CheckTimeDifference() {
  // While a reward is claimable the countdown rests, which keeps it from overwriting the claim
  // message.
  if (readyToClaim || !dailyRewards) return;
  const engine::TimeSpan left = dailyRewards->GetTimeDifference();
  if (left.TotalSeconds() > 0.0) {
    if (textTimeDue) textTimeDue->set_text(DailyRewards::GetFormattedTime(left));
    return;
  }
  readyToClaim = true;
  // UpdateUI sets readyToClaim afresh, so the true above lasts only if a tile can really be
  // claimed.
  UpdateUI();
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string& /*errorMessage*/) {
  if (error) return;
  UpdateUI();
  // Writes the countdown at once instead of waiting for the next Update.
  CheckTimeDifference();
}

void DailyRewardsInterface::OnClaimPrize(int day) {
  SetShown(panelReward, true);
  const auto reward = dailyRewards ? dailyRewards->GetReward(day) : std::nullopt;
  if (!reward) {
    world().log().Warning("Day " + std::to_string(day) + " has no reward; nothing paid");
    return;
  }
  if (imageReward) imageReward->sprite = reward->sprite;
  Coins::Add(reward->reward);
  RefreshCoinTexts();
  if (textReward) {
    // A reward of 50 with the unit "Coins" reads "You got 50 Coins!"; an amount below 1 leaves the
    // number out and names just the unit.
    textReward->set_text(reward->reward >= 1 ? "You got " + std::to_string(reward->reward) + " " +
                                                   reward->unit + "!"
                                             : "You got " + reward->unit + "!");
  }
}

void DailyRewardsInterface::FiveXRewardButton() {
  // Nothing is paid here: the coins come when the ad service calls FiveXTheReward. Without that
  // service the button does nothing.
  if (auto ads = AdsCalling())
    ads->ShowRewardedVideoWithPanel(
        AdHandler::RewardUserDelegate(*this, &DailyRewardsInterface::FiveXTheReward),
        "WOULD YOU LIKE TO GET 5X COINS?");
}

void DailyRewardsInterface::FiveXTheReward() {
  Coins::Add(kFiveXBonus);
  RefreshCoinTexts();
  SetShown(RewardPanel5X, true);
  if (auto ads = AdsCalling()) ads->AfterRewardBigBannerContinue();
  analytics::Analytics::Of(world()).LogEvent("ZR_ClaimDailyReward_Doubled");
}

void DailyRewardsInterface::Collect5X() {
  SetShown(RewardPanel5X, false);
  SetShown(panelReward, false);
}

void DailyRewardsInterface::ButtonClose() {
  if (buttonReward5X) buttonReward5X->gameObject().SetActive(false);
  // The name must match the one registered in the constructor. The 5X button comes back after 4 s,
  // when the coin effect is also hidden.
  Invoke("DelayAdBtn", 4.0f);
}

void DailyRewardsInterface::DelayAdBtn() {
  if (buttonReward5X) buttonReward5X->gameObject().SetActive(true);
  SetShown(CoinsEffect, false);
}

void DailyRewardsInterface::CloseRewardButton() {
  // The panel stays up for one more second before OffRewardPanel hides it.
  Invoke("OffRewardPanel", 1.0f);
}

void DailyRewardsInterface::OffRewardPanel() {
  SetShown(panelReward, false);
}

void DailyRewardsInterface::ShowInterstitial() {
  RequestInterstitial();
}

}  // namespace game
