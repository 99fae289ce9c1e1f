/*
 * Runs one level strip for two modes, with separate progress and current-level records picked by
 * SaveData::CurrentMode. Start turns the progress into locks, LevelSelect trusts those locks and
 * stores the chosen index in the mode's own record, and Play opens the mode's scene. In a mode
 * that ServesMode rejects, Start and LevelSelect leave everything as it is, while Play still goes
 * to the loading screen.
 */
#include "menus/screens/level_selection.h"

#include <cstddef>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "platform/analytics/analytics.h"
#include "services/ads_calling.h"
#include "state/save_data.h"
#include "state/screen_change.h"
#include "state/sound_manager.h"

namespace game {

namespace {

// Each mode other than career is treated as stunt, so Start and LevelSelect ask ServesMode before
// they read a record through this.
bool IsCareer() {
  return SaveData::CurrentMode.Get() == SaveData::kCareerMode;
}

}  // namespace

int LevelSelection::Progress() {
  return IsCareer() ? SaveData::CompletedLevel.Get() : SaveData::CompletedLevelStunt.Get();
}

int LevelSelection::CurrentLevel() {
  return IsCareer() ? SaveData::CurrentLevel.Get() : SaveData::CurrentLevelStunt.Get();
}

// Picks the strip's offset for the group of five that holds the progress: 6 to 10 give -1604.
// Outside 6 to 20 it returns false and leaves `position` alone, so at progress 5 the strip stays
// where the scene put it.
bool LevelSelection::ScrollFor(int progress, engine::Vector2& position) {
  if (progress >= 6 && progress <= 10) {
    position = {-1604.0f, 0.0f};
  } else if (progress >= 11 && progress <= 15) {
    position = {-3383.0f, 0.0f};
  } else if (progress >= 16 && progress <= 20) {
    position = {-5055.0f, 0.0f};
  } else {
    return false;
  }
  return true;
}

void LevelSelection::Start() {
  const int mode = SaveData::CurrentMode;
  if (!ServesMode(mode)) return;
  const int progress = Progress();
  const int current = CurrentLevel();
  for (size_t j = 0; j < LevelButtons.size(); ++j) {
    const auto& button = LevelButtons[j];
    // A missing entry still uses up its index, so the buttons after it keep their level numbers.
    if (!button) continue;
    const int level = static_cast<int>(j);
    // Levels count from 0 and the one equal to the progress is open: with progress 3, buttons 0 to
    // 3 are open and 4 is locked.
    button->isLocked = progress < level;
    SetSprite(button, button->isLocked ? LockedSprite : UnLockedSprite);
    // A locked current level is still highlighted; it stays locked all the same.
    if (level == current) SetSprite(button, HighlightSprite);
  }
  engine::AudioListener::set_volume(1.0f);
  if (SoundManager::instance) SoundManager::instance->PlayMainMenuBG();
  if (auto ads = AdsCalling()) ads->showingBanner();
  engine::Vector2 scroll;
  if (rectLevels && ScrollFor(progress, scroll)) rectLevels->anchoredPosition = scroll;
  analytics::Analytics::Of(world()).LogEvent(mode == SaveData::kCareerMode
                                                 ? "ZR_Career_LevelSelectionStarted"
                                                 : "ZR_Stunt_LevelSelectionStarted");
}

void LevelSelection::LevelSelect(int i) {
  const int mode = SaveData::CurrentMode;
  if (!ServesMode(mode)) return;
  // The index comes from the button's wiring; one beyond the strip chooses nothing.
  if (i < 0 || static_cast<size_t>(i) >= LevelButtons.size()) return;
  const auto& chosen = LevelButtons[static_cast<size_t>(i)];
  if (!chosen || chosen->isLocked) return;
  const int progress = Progress();
  // Gives the open buttons their plain look to clear the highlight of an earlier choice, so the
  // new highlight has to be set after this loop. Buttons beyond the progress are not touched.
  for (size_t j = 0; j < LevelButtons.size(); ++j)
    if (static_cast<int>(j) <= progress) SetSprite(LevelButtons[j], UnLockedSprite);
  SetSprite(chosen, HighlightSprite);
  if (mode == SaveData::kCareerMode)
    SaveData::CurrentLevel = i;
  else
    SaveData::CurrentLevelStunt = i;
  // Reached only once a choice was accepted and stored, so a tap on a locked button does not bring
  // up Play.
  if (PlayBtn) PlayBtn->gameObject().SetActive(true);
}

void LevelSelection::Play() {
  const int mode = SaveData::CurrentMode;
  if (ServesMode(mode)) {
    ChangeScreen(mode == SaveData::kCareerMode ? SceneName::CareerMode : SceneName::StuntMode);
    return;
  }
  // No level scene serves this mode: the loading screen opens whatever target it holds.
  if (SoundManager::instance) SoundManager::instance->StopAllBG();
  world().LoadScene(SceneName::FakeLoading);
}

void LevelSelection::BackBtn() {
  ChangeScreen(SceneName::ModeSelection);
}

void LevelSelection::SetSprite(const engine::Ref<LevelButton>& button,
                               const engine::Sprite& sprite) const {
  if (!button) return;
  // The image is looked up on the button's own object; a button without one keeps its look, and
  // its lock works all the same.
  if (auto image = button->GetComponent<engine::Image>()) image->sprite = sprite;
}

}  // namespace game
