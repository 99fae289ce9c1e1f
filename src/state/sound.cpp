/*
 * Forwards each slider's value to the shared sound object, doing nothing while the slider or that
 * object is missing.
 */
#include "state/sound.h"

#include "state/sound_manager.h"

namespace game {

void Sound::SetSoundVolume() {
  if (!SoundManager::instance || !SoundV) return;
  SoundManager::instance->SetSoundVolume(SoundV->value());
}

void Sound::SetMusicVolume() {
  if (!SoundManager::instance || !MusicV) return;
  SoundManager::instance->SetMusicVolume(MusicV->value());
}

}  // namespace game
