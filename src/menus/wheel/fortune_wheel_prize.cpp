/*
 * Pays the slice a spin stopped on and runs the reward panel until it closes. GivePrize stores a
 * won spin and opens the panel through RewShow, where RewardCheck pays coins and picks the
 * buttons. The offers first show a video, and their AfterAd or AD method runs as its reward. All
 * of them read the selected slice again instead of passing a prize along, so the selection has to
 * stay put until an offer is settled or the panel closes.
 */
#include "menus/wheel/fortune_wheel.h"

#include <string>

#include "engine/game_object.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "menus/wheel/prize_table.h"
#include "services/ads_calling.h"
#include "state/coins.h"
#include "state/shown.h"

// The prize of a spin and the reward panel: the doubling and try-again offers and the ways out.

namespace game::Brisvane {

void FortuneWheel::RefreshCoins() {
  if (updateCoins) updateCoins->UpdateCoinsTexts();
}

void FortuneWheel::GivePrize() {
  // This stops every coroutine of the component before starting the idle lights, so a coroutine
  // meant to outlast the prize has to be started after it.
  AnimateWheel(true);
  spinning = false;
  world().log().Info("Selected Rew " + std::to_string(SelectedReward()));
  if (Pays(SelectedReward(), SlicePrize::Kind::FreeSpin)) AddSpins(1);
  RewShow();
  if (spinButton) spinButton->set_interactable(true);
  ChangeAdStatus();
  SetShown(BackBtn, true);
}

void FortuneWheel::RewShow() {
  if (RewImage && Selectedimage) RewImage->sprite = Selectedimage->sprite;
  RewardCheck();
  SetShown(CoinsAnim, false);
  SetShown(RewPanel, true);
}

// Pays as well as displays: each call on a coin slice adds its coins again, so it should run once
// per spin. A slice without a table entry changes neither buttons nor text.
void FortuneWheel::RewardCheck() {
  world().log().Info("Rew" + std::to_string(SelectedReward()));
  if (const auto prize = PrizeOf(SelectedReward())) {
    switch (prize->kind) {
      case SlicePrize::Kind::Coins:
        Coins::Add(prize->coins);
        SetShown(RewardBtn, true);
        SetShown(TryAgainBtn, false);
        break;
      case SlicePrize::Kind::NoPrize:
        SetShown(RewardBtn, false);
        SetShown(TryAgainBtn, true);
        SetShown(NothanksBtn, false);
        SetShown(closeCollectpanelbtn, true);
        break;
      case SlicePrize::Kind::FreeSpin:  // the spin was stored as the prize was given
        SetShown(TryAgainBtn, false);
        break;
    }
    if (RewText) RewText->set_text(prize->Message());
  }
  RefreshCoins();
}

void FortuneWheel::_2xReward() {
  if (auto ads = AdsCalling())
    ads->ShowRewardedVideoWithPanel(
        AdHandler::RewardUserDelegate(*this, &FortuneWheel::_2xRewardAfterAd),
        "WOULD YOU LIKE TO GET 2X COINS?");
}

void FortuneWheel::_2xRewardAfterAd() {
  if (const auto prize = PrizeOf(SelectedReward())) {
    // The single amount was already paid when the panel opened. For slice 1 that was 2500; 2500 +
    // 2500 = 5000 follows here, 7500 in all.
    if (prize->kind == SlicePrize::Kind::Coins)
      Coins::Add(Coins::SaturatingAdd(prize->coins, prize->coins));
    if (prize->kind == SlicePrize::Kind::FreeSpin) AddSpins(1);
    if (RewText) RewText->set_text(prize->DoubledMessage());
  }
  ChangeAdStatus();
  SetShown(RewardBtn, false);
  // Only after the prize has been read, since this moves the selection to slice 0.
  set_SelectedReward(0);
  RefreshCoins();
  if (auto ads = AdsCalling()) ads->AfterReward();
}

void FortuneWheel::TryAgain() {
  if (auto ads = AdsCalling())
    ads->ShowRewardedVideoWithPanel(AdHandler::RewardUserDelegate(*this, &FortuneWheel::TryAgainAD),
                                    "WOULD YOU LIKE TO TRY AGAIN SPIN?");
}

void FortuneWheel::TryAgainAD() {
  // The empty slice is no coin prize, so this closes the panel and resets the selection before the
  // new spin begins.
  RewShowOff();
  // Stored before onClickSpinNow, which starts a spin the way the button does and so finds this
  // one to pay with.
  AddSpins(1);
  ShowRemainingSpins();
  onClickSpinNow();
  if (auto ads = AdsCalling()) ads->AfterReward();
}

void FortuneWheel::OffRewPanel() {
  RewShowOff();
}

void FortuneWheel::RewShowOff() {
  // A coin prize leaves the panel open and the selection unchanged while CoinsAnim shows; closing
  // is then left to OffPanel.
  if (Pays(SelectedReward(), SlicePrize::Kind::Coins)) {
    SetShown(CoinsAnim, true);
    return;
  }
  set_SelectedReward(0);
  SetShown(RewPanel, false);
}

void FortuneWheel::RewPanelOffBtn() {
  // OffPanel is called by its name, so renaming the method means changing this string too.
  Invoke("OffPanel", 1.0f);
}

void FortuneWheel::OffPanel() {
  set_SelectedReward(0);
  SetShown(RewPanel, false);
}

}  // namespace game::Brisvane
