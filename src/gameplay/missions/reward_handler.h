#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/ui/widgets.h"

namespace game {

class CityController;
class PhoneMission;

// The three gift boxes after a successful phone job. The first box opened is free, each further
// one costs a rewarded video; after any box a 2x offer pays that box once more for a video. The
// close button lets play, the truck and the phone's offer clock go on and resets the boxes for
// the next success.
class RewardHandler : public engine::Component {
 public:
  static constexpr const char* kOpenQuestion = "WOULD YOU LIKE TO OPEN THIS BOX?";
  static constexpr const char* kDoubleQuestion = "WOULD YOU LIKE TO GET 2X COINS?";

  engine::Ref<game::CityController> CityController;  // pays the coins
  engine::Ref<game::PhoneMission> PhoneMission;      // its offer clock runs again on close
  bool isBoxOpened = false;
  engine::Ref<engine::Text> CollectAmonut_Current;
  engine::Ref<engine::GameObject> MissionRewarded_Panel;
  engine::Ref<engine::GameObject> Rewarded2x_Panel;
  // One entry per box, in parallel.
  std::vector<engine::Ref<engine::Button>> giftBoxes;
  std::vector<engine::Ref<engine::Text>> boxTexts;
  std::vector<engine::Ref<engine::GameObject>> Video_Icon;
  std::vector<int> coinAmounts;
  std::vector<engine::Ref<engine::GameObject>> OpenBoxDone;
  engine::Ref<engine::GameObject> CroseBTN;
  engine::Ref<engine::GameObject> Double_BT;
  engine::Ref<engine::GameObject> doubleRewardPanel;
  int Duble = 0;  // the box opened last

  void Start() override;

  // --- buttons ---
  void OpenBox1() { Offer(0); }
  void OpenBox2() { Offer(1); }
  void OpenBox3() { Offer(2); }
  void DuobleCoins();
  void CrossPanel();

  void OpenBox(int index);
  void ResetRewards();

  // --- the videos' rewards ---
  void boxOne() { BoxByVideo(0); }
  void boxTwo() { BoxByVideo(1); }
  void boxThree() { BoxByVideo(2); }
  void cashdoublee();

 private:
  void Offer(int index);
  void BoxByVideo(int index);
  // What a box holds; none for a box the scene did not fill.
  int CoinsIn(int index) const;
  void Pay(int amount);
  void SetBox(int index, const char* label, bool interactable, bool videoSign);
  int Boxes() const { return static_cast<int>(giftBoxes.size()); }
};

}  // namespace game
