#include "menus/screens/fake_loading.h"

#include "engine/prefs.h"
#include "engine/world.h"
#include "services/ads_calling.h"
#include "services/interstitial_request.h"
#include "state/game_manager.h"

namespace game {

namespace {

constexpr int kTruckSlots = 50;
// The city parks its five trucks in turn, so slot s holds "Truck" + (s mod 5 + 1).
constexpr int kTruckKinds = 5;

void AddPair(std::vector<std::string>& keys, int slot, int truck) {
  const std::string tail = std::to_string(slot) + "Truck" + std::to_string(truck) + "(Clone)";
  keys.push_back("FuelSet" + tail);
  keys.push_back("DamageSet" + tail);
}

}  // namespace

std::vector<std::string> FakeLoading::PerTruckKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kTruckSlots; ++i) AddPair(keys, i, i + 1);
  // The names the city really writes for the slots past the first five.
  for (int slot = kTruckKinds; slot < kTruckSlots; ++slot)
    AddPair(keys, slot, slot % kTruckKinds + 1);
  return keys;
}

void FakeLoading::Start() {
  time().set_timeScale(1.0f);
  oneTime = false;
  single = true;
  if (auto ads = AdsCalling()) ads->showingMRECBanner();
  auto& prefs = engine::Prefs::Of(world());
  for (const auto& key : PerTruckKeys()) prefs.DeleteKey(key);
  // A bar that started full would never run the 85 % step and so never load its target.
  bar_.Set(fillBar, 0.0f);
}

void FakeLoading::Update() {
  if (bar_.Get(fillBar) < 1.0f) {
    bar_.Set(fillBar, bar_.Get(fillBar) + time().deltaTime() * kFillPerSecond);
    if (bar_.Get(fillBar) >= kAdStepAt && !oneTime) {
      if (auto ads = AdsCalling()) {
        ads->showingBanner();
        ads->hidingMRECBanner();
      }
      // Unlike a screen's own request, the loading screen stores the request key also when there
      // is no ads manager at all.
      if (!GameManager::_IsBack) {
        if (auto ads = AdsCalling()) ads->ShowInterstitial();
        engine::Prefs::Of(world()).SetInt(kLoadInterstitialAdKey, 5);
      }
      oneTime = true;
      single = false;
      GameManager::_IsBack = false;
    }
  } else if (!single) {
    single = true;
    const std::string target = engine::Prefs::Of(world()).GetString("FakeLoading", "");
    if (!world().HasScene(target)) {
      world().log().Error("The loading screen was asked for the scene \"" + target +
                          "\", which does not exist; opening " + std::string(kFallbackScene) +
                          " instead");
      world().LoadScene(kFallbackScene);
      return;
    }
    world().LoadScene(target);
  }
}

}  // namespace game
