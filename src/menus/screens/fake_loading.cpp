#include "menus/screens/fake_loading.h"

#include "engine/prefs.h"
#include "engine/world.h"
#include "services/ads_calling.h"
#include "services/interstitial_request.h"
#include "state/game_manager.h"

namespace game {

void FakeLoading::Start() {
  time().set_timeScale(1.0f);
  oneTime = false;
  single = true;
  if (auto ads = AdsCalling()) ads->showingMRECBanner();
  auto& prefs = engine::Prefs::Of(world());
  for (const auto& key : perTruckKeys) prefs.DeleteKey(key);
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
