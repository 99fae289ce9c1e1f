/*
 * Turns panel and button events into sounds: each hook names a SoundManager method and Cue calls
 * it.
 */
#include "state/ui_sounds.h"

#include "state/sound_manager.h"

namespace game {

namespace {
// The instance is looked up on each call, so a hook holds no reference of its own.
void Cue(void (SoundManager::*cue)()) {
  if (SoundManager* sound = SoundManager::instance.get()) (sound->*cue)();
}
}  // namespace

void UISounds::OnEnable() {
  if (IsAppearSFX) Cue(&SoundManager::PlayPanelAppear);
}

void UISounds::BackButtonSFX() {
  Cue(&SoundManager::PlayBackClick);
}
void UISounds::NextButtonSFX() {
  Cue(&SoundManager::PlayNextClick);
}
void UISounds::UIPopupSFX() {
  Cue(&SoundManager::PlayUIPopup);
}
void UISounds::UIWooshSFX() {
  Cue(&SoundManager::PlayUIWoosh);
}
void UISounds::GirlhSFX() {
  Cue(&SoundManager::PlayGirl);
}

}  // namespace game
