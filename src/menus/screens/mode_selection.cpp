/*
 * Start sets the screen up: it lights a highlight from the first-visit key or the stored mode,
 * restores full volume, starts the menu music and asks for the MREC banner. The four mode buttons
 * and BackBtn differ only in the values they hand to Leave, which sets the highlights, stores the
 * mode and changes the scene. The mode passes between visits through SaveData::CurrentMode, which
 * Leave writes and the next Start reads.
 */
#include "menus/screens/mode_selection.h"

#include "engine/audio/audio_listener.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "platform/analytics/analytics.h"
#include "services/ads_calling.h"
#include "services/interstitial_request.h"
#include "state/save_data.h"
#include "state/screen_change.h"
#include "state/shown.h"
#include "state/sound_manager.h"

namespace game {

void ModeSelection::Start() {
  auto& prefs = engine::Prefs::Of(world());
  // The key's presence decides, not its value. It is written at once, so from the next Start on
  // the stored mode picks the highlight.
  if (!prefs.HasKey(kFirstVisitKey)) {
    SetHighlights(false, true);
    prefs.SetInt(kFirstVisitKey, 1);
  } else {
    const int mode = SaveData::CurrentMode;
    if (mode == SaveData::kCareerMode) {
      SetHighlights(true, false);
    } else if (mode == SaveData::kOpenWorldMode || mode == SaveData::kCityMode) {
      SetHighlights(false, true);
    } else if (mode == SaveData::kStuntMode) {
      // Stunt has no highlighter of its own, so both go dark.
      SetHighlights(false, false);
    }  // an unknown mode leaves the highlights as the scene has them
  }
  engine::AudioListener::set_volume(1.0f);
  if (SoundManager::instance) SoundManager::instance->PlayMainMenuBG();
  if (auto ads = AdsCalling()) ads->showingMRECBanner();
  analytics::Analytics::Of(world()).LogEvent("ZR_ModeSelectionStarted");
}

void ModeSelection::CareerModeSelect() {
  Leave(true, false, SaveData::kCareerMode, SceneName::LevelSelection);
}

void ModeSelection::StuntModeSelect() {
  Leave(false, false, SaveData::kStuntMode, SceneName::LevelSelection);
}

void ModeSelection::OpenWorldModeSelect() {
  Leave(false, true, SaveData::kOpenWorldMode, SceneName::OpenWorldMode);
}

void ModeSelection::CityModeSelect() {
  Leave(false, true, SaveData::kCityMode, SceneName::CityMode);
}

void ModeSelection::BackBtn() {
  // Back to the trucks stores open world, so the next visit highlights it.
  Leave(false, true, SaveData::kOpenWorldMode, SceneName::CarSelection);
}

void ModeSelection::HideBB() {
  if (auto ads = AdsCalling()) {
    // Swaps the MREC banner that Start brought up for the plain one; ShowBigBanner asks for the
    // MREC again.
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
  // Stored before the scene change is requested, because level selection reads the mode to tell
  // career from stunt.
  SaveData::CurrentMode = mode;
  ChangeScreen(target, true);
}

}  // namespace game
