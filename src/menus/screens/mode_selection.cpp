#include "menus/screens/mode_selection.h"

#include "engine/audio/audio_listener.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "menus/set_shown.h"
#include "platform/analytics/analytics.h"
#include "services/ads_calling.h"
#include "services/interstitial_request.h"
#include "state/save_data.h"
#include "state/screen_change.h"
#include "state/sound_manager.h"

namespace game {

void ModeSelection::Start() {
  auto& prefs = engine::Prefs::Of(world());
  if (!prefs.HasKey(kFirstVisitKey)) {
    SetHighlights(false, true);
    prefs.SetInt(kFirstVisitKey, 1);
  } else {
    const int mode = SaveData::CurrentMode;
    if (mode == 0) {
      SetHighlights(true, false);
    } else if (mode == 1 || mode == 3) {
      SetHighlights(false, true);
    } else if (mode == 2) {
      SetHighlights(false, false);
    }  // an unknown mode leaves the highlights as the scene has them
  }
  engine::AudioListener::set_volume(1.0f);
  if (SoundManager::instance) SoundManager::instance->PlayMainMenuBG();
  if (auto ads = AdsCalling()) ads->showingMRECBanner();
  analytics::Analytics::Of(world()).LogEvent("ZR_ModeSelectionStarted");
}

void ModeSelection::CareerModeSelect() {
  Leave(true, false, 0, SceneName::LevelSelection);
}

void ModeSelection::StuntModeSelect() {
  Leave(false, false, 2, SceneName::LevelSelection);
}

void ModeSelection::OpenWorldModeSelect() {
  Leave(false, true, 1, SceneName::OpenWorldMode);
}

void ModeSelection::CityModeSelect() {
  Leave(false, true, 3, SceneName::CityMode);
}

void ModeSelection::BackBtn() {
  // Back to the trucks stores open world, so the next visit highlights it.
  Leave(false, true, 1, SceneName::CarSelection);
}

void ModeSelection::HideBB() {
  if (auto ads = AdsCalling()) {
    ads->showingBanner();
    ads->hidingMRECBanner();
  }
}

void ModeSelection::ShowBigBanner() {
  if (auto ads = AdsCalling()) ads->showingMRECBanner();
}

void ModeSelection::ShowInterstitial() {
  RequestInterstitial();
}

void ModeSelection::SetHighlights(bool career, bool openWorld) {
  SetShown(CareerHighlighter, career);
  SetShown(OpenWorldHighlighter, openWorld);
}

void ModeSelection::Leave(bool career, bool openWorld, int mode, SceneName target) {
  SetHighlights(career, openWorld);
  SaveData::CurrentMode = mode;
  ChangeScreen(target, true);
}

}  // namespace game
