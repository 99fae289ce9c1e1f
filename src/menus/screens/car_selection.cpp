/*
 * Drives the showroom from one index, `current`, and redraws it through GetPlayerInfo. The arrows
 * move the index, an unlock writes the truck's ownership key, and both then redraw. The redraw
 * reads the locks from the store before it sets the buttons, so a locked truck offers buying and a
 * test drive, and an open one offers Play. Play and the test drive's reward store the index before
 * they change the screen.
 */
#include "menus/screens/car_selection.h"

#include <algorithm>

#include "engine/anim/tweens.h"
#include "engine/audio/audio_listener.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "menus/rewards/update_coins.h"
#include "platform/analytics/analytics.h"
#include "services/ads_calling.h"
#include "services/interstitial_request.h"
#include "state/coins.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/screen_change.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

engine::StaticRef<CarSelection> CarSelection::instance;

namespace {

// Jumps the bar to empty, then fills it to the stat after `delay`. A fill still running from
// the truck shown before is ended first, so paging always restarts the bars from 0.
void FillBar(const engine::Ref<engine::Image>& bar, int stat, float delay) {
  if (!bar) return;
  engine::Tweens::Kill(*bar);
  bar->set_fillAmount(0.0f);
  // The stat is a percentage of the bar: 75 fills it to 0.75.
  engine::Tweens::Fill(bar, static_cast<float>(stat) / 100.0f, CarSelection::kBarFillSeconds)
      .SetEase(engine::Ease::Linear)
      .SetDelay(delay);
}

}  // namespace

std::string CarSelection::OwnedKey(int playerID) {
  return kOwnedKeyPrefix + std::to_string(playerID);
}

void CarSelection::Awake() {
  if (!instance) instance = this;
  // Hidden at the start whatever the scene holds; BuyPlayer shows it once the price can be paid.
  SetShown(BusyParticle, false);
}

void CarSelection::Start() {
  GetPlayerInfo();
  engine::AudioListener::set_volume(1.0f);
  if (SoundManager::instance) SoundManager::instance->PlayMainMenuBG();
  if (auto ads = AdsCalling()) ads->showingBanner();
  analytics::Analytics::Of(world()).LogEvent("ZR_CarSelectionStarted");
}

PlayerAttributes* CarSelection::Shown() {
  if (Players.empty()) return nullptr;
  // `current` is scene data and moves only by the arrows, which hide at the ends; it is kept
  // within the list all the same, since it indexes it.
  current = std::clamp(current, 0, static_cast<int>(Players.size()) - 1);
  return &Players[static_cast<size_t>(current)];
}

void CarSelection::GetPlayerInfo() {
  // Comes first because Shown also pulls `current` into the list, and the comparisons below rely
  // on that.
  PlayerAttributes* shown = Shown();
  if (!shown) return;
  for (size_t i = 0; i < Players.size(); ++i)
    SetShown(Players[i].PlayerObject, static_cast<int>(i) == current);
  if (Selection_UI.playerPrice)
    Selection_UI.playerPrice->set_text(std::to_string(shown->CoinsPrice));
  // Has to run before the buttons are set, since they follow the Locked flags it refreshes.
  checkPlayerPurchasing();
  if (Selection_UI.PlayBtn) Selection_UI.PlayBtn->gameObject().SetActive(!shown->Locked);
  SetShown(Selection_UI.TestDriveBtn, shown->Locked);
  SetShown(Selection_UI.BuyButton, shown->Locked);
  // Each arrow hides at its own end of the list; with a single truck both are hidden.
  SetShown(Selection_UI.NextBtn, current != static_cast<int>(Players.size()) - 1);
  SetShown(Selection_UI.backBtn, current != 0);
  SetStats();
}

void CarSelection::SetStats() {
  const PlayerAttributes* shown = Shown();
  if (!shown) return;
  // The bars start 0.2 s apart and take 0.3 s each, so the last one starts at 0.6 s and is full at
  // 0.9 s.
  FillBar(Selection_UI.Speed_Bar, shown->Speed, 0.0f);
  FillBar(Selection_UI.Handling_Bar, shown->Health, kBarStagger);
  FillBar(Selection_UI.Acceleration_Bar, shown->Acceleration, 2 * kBarStagger);
  FillBar(Selection_UI.Nitro_Bar, shown->Nitro, 3 * kBarStagger);
}

// Rebuilds the locks from the ownership keys. Any text other than kOwned counts as locked, so a
// flag changed only in memory is lost at the next redraw.
void CarSelection::checkPlayerPurchasing() {
  const auto& prefs = engine::Prefs::Of(world());
  // The first truck keeps its lock from scene data whatever the store holds for its id.
  for (size_t i = 1; i < Players.size(); ++i)
    Players[i].Locked = prefs.GetString(OwnedKey(Players[i].playerID)) != kOwned;
}

void CarSelection::Previous() {
  Page(-1);
}

void CarSelection::Next() {
  Page(+1);
}

// The index may pass an end of the list for a moment; the redraw clamps it, so a step of -1 from
// the first truck stays on the first.
void CarSelection::Page(int step) {
  if (SoundManager::instance) SoundManager::instance->PlayUIWoosh();
  current += step;
  GetPlayerInfo();
}

void CarSelection::BuyPlayer() {
  PlayerAttributes* shown = Shown();
  if (!shown) return;
  // A balance equal to the price is enough: 500 coins buy a truck that costs 500.
  if (SaveData::Coins < shown->CoinsPrice) {
    SetShown(InsufficentCoins, true);
    return;
  }
  SetShown(BusyParticle, true);
  Coins::Add(-shown->CoinsPrice);
  // Refreshed after the price is taken, so the texts show what is left.
  if (UpdateCoins::instance) UpdateCoins::instance->UpdateCoinsTexts();
  Unlock(*shown);
}

void CarSelection::buyWithWatchVideo() {
  // Takes no coins; the unlock itself is the same as for a purchase.
  if (PlayerAttributes* shown = Shown()) Unlock(*shown);
}

void CarSelection::Unlock(PlayerAttributes& truck) {
  // Written before the redraw, which reads the key back and would otherwise lock the truck again.
  // The key holds the id and not the list position, so reordering `Players` keeps what the player
  // owns. The flag is set as well because the redraw does not read the first truck's key.
  engine::Prefs::Of(world()).SetString(OwnedKey(truck.playerID), kOwned);
  truck.Locked = false;
  GetPlayerInfo();
}

void CarSelection::TestDrive() {
  if (auto ads = AdsCalling())
    ads->ShowRewardedVideoWithPanel(RewardUserDelegate(*this, &CarSelection::GiveTestDriveReward),
                                    "WOULD YOU LIKE TO TEST DRIVE?");
}

void CarSelection::GiveTestDriveReward() {
  // The truck stays locked: only the next level is played with it.
  SaveData::CurrentCar = current;
  ChangeScreen(SceneName::ModeSelection, true);
  if (auto ads = AdsCalling()) ads->AfterReward();
  analytics::Analytics::Of(world()).LogEvent("ZR_TestDriveByVideoCarNumber" +
                                             std::to_string(current));
}

void CarSelection::PlayBtn() {
  SaveData::CurrentCar = current;
  ChangeScreen(SceneName::ModeSelection);
  analytics::Analytics::Of(world()).LogEvent("ZR_SelectCarNumber" + std::to_string(current));
}

void CarSelection::BackBtn() {
  ChangeScreen(SceneName::MainMenu);
}

void CarSelection::ShowInterstitial() {
  RequestInterstitial();
}

}  // namespace game
