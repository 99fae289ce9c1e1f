#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/rewards/daily_reward_ui.h"
#include "menus/rewards/daily_rewards.h"

namespace game {

// The daily-reward window, on the object that carries DailyRewards: the seven tiles, the claim
// button or the countdown to the next day, the reward panel after a claim and its 5X bonus for a
// rewarded video. It starts hidden; scene wiring opens it.
class DailyRewardsInterface : public engine::Component {
 public:
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::GameObject> dailyRewardPrefab;
  bool isDebug = false;
  engine::Ref<engine::GameObject> panelDebug;
  engine::Ref<engine::Button> buttonAdvanceDay;
  engine::Ref<engine::Button> buttonAdvanceHour;
  engine::Ref<engine::Button> buttonReset;
  engine::Ref<engine::Button> buttonReloadScene;
  engine::Ref<engine::GameObject> panelReward;
  engine::Ref<engine::Text> textReward;
  engine::Ref<engine::Button> buttonCloseReward;
  engine::Ref<engine::Image> imageReward;
  engine::Ref<engine::GameObject> RewardPanel5X;
  engine::Ref<engine::Button> buttonClaim;
  engine::Ref<engine::Button> buttonClose;
  engine::Ref<engine::Button> buttonReward5X;
  engine::Ref<engine::Button> buttonCloseWindow;
  engine::Ref<engine::Text> textTimeDue;
  engine::Ref<engine::GameObject> dailyRewardsGroup;
  engine::Ref<engine::GameObject> scrollRect;
  engine::Ref<engine::GameObject> CoinsEffect;
  std::vector<engine::Ref<DailyRewardUI>> dailyRewardsUI;

  // The window of the daily-reward object that survives scene loads; missing before one wakes.
  // A scene's later copy destroys itself, so menus reach the window through this.
  static engine::Ref<DailyRewardsInterface> Survivor();

  DailyRewardsInterface();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void UpdateUI();
  void CheckTimeDifference();
  void OnClaimPrize(int day);
  void OnInitialize(bool error, const std::string& errorMessage);

  // Bound in scene data.
  void FiveXRewardButton();
  void FiveXTheReward();
  void Collect5X();
  void ButtonClose();
  void CloseRewardButton();
  void ShowInterstitial();
  void SnapToReward() {}

  // Delayed calls.
  void OffRewardPanel();
  void DelayAdBtn();

 private:
  void BindButtons();

  bool readyToClaim = false;
  engine::Ref<DailyRewards> dailyRewards;
  engine::ListenerId claim_listener_ = 0;
  engine::ListenerId initialize_listener_ = 0;
};

// Opens and closes the surviving daily-reward window: what the menu's button and its own
// close button do.
void ShowDailyRewardWindow(bool shown);

}  // namespace game
