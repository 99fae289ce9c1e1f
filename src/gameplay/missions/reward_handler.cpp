/*
 * Pays out gift boxes after a won job: the first box is free, and each further one, like doubling
 * the last payout, is offered for a rewarded video. A box button's interactable state records
 * whether that box is still closed, isBoxOpened whether the free one is used up, and Duble which
 * box was opened last. A tap or a finished video leads to OpenBox, which pays through the city
 * controller. Closing the panel ends the pause that ContinueBtn left behind and sets the boxes up
 * for the next win.
 */
#include "gameplay/missions/reward_handler.h"

#include <string>

#include "engine/physics/rigidbody.h"
#include "gameplay/missions/phone_mission.h"
#include "gameplay/modes/city_controller.h"
#include "platform/analytics/analytics.h"
#include "services/ads_calling.h"
#include "services/interstitial_request.h"
#include "state/shown.h"

namespace game {

namespace {

constexpr const char* kFree = "FREE";
constexpr const char* kOpen = "OPEN";
constexpr const char* kCollected = "COLLECTED";
constexpr const char* kOpenedEvents[] = {"GiftBoxOne_Open", "GiftBoxTwo_Open", "GiftBoxThree_Open"};
// Offer picks from this table by box index, as BoxByVideo does from the event names, so both must
// keep the same box order and an index must be 0 to 2.
constexpr void (RewardHandler::*kVideoRewards[])() = {
    &RewardHandler::boxOne, &RewardHandler::boxTwo, &RewardHandler::boxThree};

// Entry `index` of a scene list; missing when the list is short.
template <class T>
T At(const std::vector<T>& list, int index) {
  // A short list gives a null reference or 0 instead of reading past its end. With two coin
  // amounts, box index 2 holds 0 coins.
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)]
                                                             : T{};
}

}  // namespace

void RewardHandler::Start() {
  for (int i = 0; i < static_cast<int>(coinAmounts.size()); ++i) SetBox(i, kFree, true, false);
}

void RewardHandler::SetBox(int index, const char* label, bool interactable, bool videoSign) {
  SetText(At(boxTexts, index), label);
  if (auto box = At(giftBoxes, index)) box->set_interactable(interactable);
  SetShown(At(Video_Icon, index), videoSign);
}

int RewardHandler::CoinsIn(int index) const {
  return At(coinAmounts, index);
}

void RewardHandler::Pay(int amount) {
  if (CityController) CityController->CoinCollect(amount);
}

// Once the free box is used, nothing opens here directly: the ads service gets a method to call
// for the reward. Without that service the tap does nothing.
void RewardHandler::Offer(int index) {
  if (!isBoxOpened) {
    OpenBox(index);  // the first box is free
    return;
  }
  if (auto ads = AdsCalling())
    ads->ShowRewardedVideoWithPanel(AdHandler::RewardUserDelegate(*this, kVideoRewards[index]),
                                    kOpenQuestion);
}

void RewardHandler::OpenBox(int index) {
  SetShown(Rewarded2x_Panel, true);
  SetShown(Double_BT, true);
  const auto box = At(giftBoxes, index);
  // This check keeps a box from paying twice, since opening it switches its button off until the
  // boxes are reset.
  if (!box || !box->interactable()) return;  // opened already
  SetBox(index, kCollected, false, false);
  // The opened box is already switched off, so just the closed ones change. After box 0 is opened,
  // it reads COLLECTED and boxes 1 and 2 read OPEN with the video sign.
  for (int i = 0; i < Boxes(); ++i)
    if (giftBoxes[static_cast<size_t>(i)] && giftBoxes[static_cast<size_t>(i)]->interactable())
      SetBox(i, kOpen, true, true);
  SetShown(At(OpenBoxDone, index), true);
  isBoxOpened = true;
  SetText(CollectAmonut_Current, std::to_string(CoinsIn(index)));
  Pay(CoinsIn(index));
  // Kept for cashdoublee. If this box holds 100, doubling pays 100 more, 200 in all.
  Duble = index;
}

void RewardHandler::BoxByVideo(int index) {
  OpenBox(index);
  if (auto ads = AdsCalling()) ads->AfterRewardBigBannerContinue();
  analytics::Analytics::Of(world()).LogEvent(kOpenedEvents[index]);
}

void RewardHandler::DuobleCoins() {
  if (auto ads = AdsCalling())
    ads->ShowRewardedVideoWithPanel(
        AdHandler::RewardUserDelegate(*this, &RewardHandler::cashdoublee), kDoubleQuestion);
}

// Doubling: the box opened last pays its coins once more.
void RewardHandler::cashdoublee() {
  Pay(CoinsIn(Duble));
  // Hiding the button limits doubling to once per opened box; OpenBox shows it again for the next.
  SetShown(Double_BT, false);
  SetShown(doubleRewardPanel, true);
  if (auto ads = AdsCalling()) ads->AfterRewardBigBannerContinue();
}

void RewardHandler::ResetRewards() {
  for (int i = 0; i < static_cast<int>(boxTexts.size()); ++i) {
    SetBox(i, kFree, true, false);
    SetShown(At(OpenBoxDone, i), false);
  }
  // Makes the first box free again after the next win.
  isBoxOpened = false;
}

void RewardHandler::CrossPanel() {
  RequestInterstitial();
  // ContinueBtn stopped this clock after the win, so without this line the phone would not count
  // down to another offer.
  if (PhoneMission) PhoneMission->IsMissionTimer = true;
  time().set_timeScale(1.0f);
  for (int i = 0; i < Boxes(); ++i) SetBox(i, kFree, true, false);
  // The truck has been held since ContinueBtn made its body kinematic; this gives it back to the
  // physics.
  if (CityController && CityController->Korv_Player)
    if (auto body = CityController->Korv_Player->GetComponent<engine::Rigidbody>())
      body->set_isKinematic(false);
  SetShown(Rewarded2x_Panel, false);
  SetShown(MissionRewarded_Panel, false);
  ResetRewards();
  SetShown(CroseBTN, false);
  SetShown(Double_BT, true);
  analytics::Analytics::Of(world()).LogEvent("MissionRewardCross_Click");
}

}  // namespace game
