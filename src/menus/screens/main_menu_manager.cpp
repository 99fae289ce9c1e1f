#include "menus/screens/main_menu_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/settings.h"
#include "engine/world.h"
#include "menus/rewards/daily_rewards_interface.h"
#include "menus/screens/privacy_manager.h"
#include "platform/analytics/analytics.h"
#include "services/ads_calling.h"
#include "services/interstitial_request.h"
#include "state/screen_change.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

engine::StaticRef<MainMenuManager> MainMenuManager::instance;

void MainMenuManager::Awake() {
  if (!instance) instance = this;
}

// The daily-reward window outlives the scene, and on a later visit this scene's copy has
// destroyed itself by now: the window hidden is the one that survives.
void MainMenuManager::HideDailyReward() {
  if (auto window = DailyRewardsInterface::Survivor(); window && window->canvas)
    window->canvas->SetActive(false);
  else
    SetShown(dailyReward, false);
}

void MainMenuManager::Start() {
  auto& prefs = engine::Prefs::Of(world());
  if (prefs.GetInt("Profile", 0) != 0) {
    if (auto ads = AdsCalling()) ads->showingBanner();
    HideDailyReward();
    // One spin a visit: spins not spent on an earlier visit do not pile up.
    prefs.SetInt("SpinAvail", 1);
    OpenWheel();
  } else {
    SetShown(Profile, true);
    HideDailyReward();
  }
  engine::AudioListener::set_volume(1.0f);
  if (SoundManager::instance) SoundManager::instance->PlayMainMenuBG();
  // Stored as every interstitial request stores it, though the menu asks for none here.
  prefs.SetInt(kLoadInterstitialAdKey, 5);
  analytics::Analytics::Of(world()).LogEvent("ZR_MainMenuStarted");
}

void MainMenuManager::PlayBtn() {
  ChangeScreen(SceneName::CarSelection, true);
}

void MainMenuManager::PrivacyBtn() {
  engine::Device::Of(world()).OpenURL(
      engine::Settings::Of(world()).Get(kPrivacyPolicyUrlSetting, kDefaultPrivacyPolicyUrl));
}

void MainMenuManager::MoreGames() {
  engine::Device::Of(world()).OpenURL(
      engine::Settings::Of(world()).Get(kStoreUrlSetting, kDefaultStoreUrl));
}

void MainMenuManager::ExitBtn() {
  engine::Device::Of(world()).Quit();
}

void MainMenuManager::OneTimeSpine() {
  auto& prefs = engine::Prefs::Of(world());
  if (prefs.GetInt("OnetimeSpine", 0) != 0) return;
  OpenWheel();
  prefs.SetInt("OnetimeSpine", 1);
}

void MainMenuManager::ShowInterstitial() {
  RequestInterstitial();
}

void MainMenuManager::OpenWheel() {
  SetShown(Spin1, true);
  SetShown(Spin2, true);
  SetShown(MainCanvas, false);
  SetShown(menuCamera, false);
}

}  // namespace game
