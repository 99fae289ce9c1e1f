#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/text.h"
#include "menus/rewards/update_coins.h"

namespace game {

// One step of the video coin ladder: its marks.
struct Videos {
  engine::Ref<engine::GameObject> Lock;  // not open yet
  engine::Ref<engine::GameObject> Tick;  // taken in this cycle
  engine::Ref<engine::GameObject> Glow;  // the one to take now
};

// Five rewarded videos in a fixed order, paying 200, 400, 600, 800 and 1000 coins; each opens
// only after the one before, and after the fifth the ladder starts again. The steps taken are
// stored under "VideoReward" (missing: none yet).
class WatchVideoCoins : public engine::Component {
 public:
  static constexpr int kSteps = 5;

  engine::Ref<UpdateCoins> updateCoins;
  engine::Ref<engine::GameObject> RewardedPanel;
  engine::Ref<engine::Text> RewardText;
  Videos video1, video2, video3, video4, video5;

  void Start() override;

  // The steps' buttons, bound in scene data.
  void ShowReward1() { ShowReward(1); }
  void ShowReward2() { ShowReward(2); }
  void ShowReward3() { ShowReward(3); }
  void ShowReward4() { ShowReward(4); }
  void ShowReward5() { ShowReward(5); }
  // Their rewards.
  void GiveReward1() { GiveReward(1); }
  void GiveReward2() { GiveReward(2); }
  void GiveReward3() { GiveReward(3); }
  void GiveReward4() { GiveReward(4); }
  void GiveReward5() { GiveReward(5); }

  void ShowInterstitial();
  void UpdateUI();

 private:
  void ShowReward(int step);
  void GiveReward(int step);
  // The steps taken in this cycle, 0 to 4.
  int StepsTaken() const;
  Videos& Step(int step);
};

}  // namespace game
