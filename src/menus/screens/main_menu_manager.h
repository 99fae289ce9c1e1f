#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/static.h"

namespace game {

// The main menu. Until a profile is saved it opens on the profile form; after that every visit
// opens on the wheel of fortune with one stored spin. It plays the menu music and leads on to
// truck selection, the privacy policy, the maker's store page and out of the game.
class MainMenuManager : public engine::Component {
 public:
  // The scene's main menu; a later scene's menu takes over once this one is gone.
  static engine::StaticRef<MainMenuManager> instance;

  engine::Ref<engine::GameObject> Profile;
  engine::Ref<engine::GameObject> dailyReward;
  engine::Ref<engine::GameObject> Spin1;
  engine::Ref<engine::GameObject> Spin2;
  engine::Ref<engine::GameObject> MainCanvas;
  engine::Ref<engine::GameObject> menuCamera;

  void Awake() override;
  void Start() override;

  void PlayBtn();
  void PrivacyBtn();
  void MoreGames();
  void ExitBtn();
  void OneTimeSpine();
  void ShowInterstitial();

 private:
  // Shows the wheel over a hidden menu.
  void OpenWheel();
  void HideDailyReward();
};

// The setting that holds the maker's store page, and its development default.
inline constexpr const char* kStoreUrlSetting = "store_url";
inline constexpr const char* kDefaultStoreUrl = "https://example.com/truckgame/store";

}  // namespace game
