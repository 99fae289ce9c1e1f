#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/static.h"
#include "menus/screens/player_attributes.h"
#include "menus/screens/selection_elements.h"

namespace game {

// Truck selection: the player pages through the showroom's trucks, watches the four stat bars
// fill, buys a locked truck with coins or by video, tries one in a test drive after a rewarded
// video, and confirms a truck with Play. The chosen truck leaves the screen as its position in
// `Players` (not its id), stored in SaveData::CurrentCar.
class CarSelection : public engine::Component {
 public:
  // The first truck selection of the scene.
  static engine::StaticRef<CarSelection> instance;

  Selection_Elements Selection_UI;
  // In showroom order; the first is the free starting truck.
  std::vector<PlayerAttributes> Players;
  // The shown truck; every visit starts at the scene's value.
  int current = 0;
  engine::Ref<engine::GameObject> InsufficentCoins;
  engine::Ref<engine::GameObject> BusyParticle;

  static constexpr const char* kOwnedKeyPrefix = "UnlockedPlayer";
  static constexpr const char* kOwned = "Purchased";
  static constexpr float kBarFillSeconds = 0.3f;
  static constexpr float kBarStagger = 0.2f;

  void Awake() override;
  void Start() override;

  void GetPlayerInfo();
  void SetStats();
  void checkPlayerPurchasing();

  void Previous();
  void Next();
  void BuyPlayer();
  void buyWithWatchVideo();
  void TestDrive();
  void GiveTestDriveReward();
  void PlayBtn();
  void BackBtn();
  void ShowInterstitial();

  // "UnlockedPlayer" + id.
  static std::string OwnedKey(int playerID);

 private:
  // The shown truck; null when the list is empty.
  PlayerAttributes* Shown();
  // Records the shown truck as owned and refreshes the screen.
  void Unlock(PlayerAttributes& truck);
  void Page(int step);
};

}  // namespace game
