#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/static.h"

namespace game {

// The game's one sound object: three music channels whose tracks are started, switched and
// stopped by name, and five effect channels that play one-shot clips. It outlives scene loads;
// everyone reaches it through `instance` and skips the call when it is missing. Each new sound
// object takes `instance` over, so it belongs in a scene that loads once per run.
class SoundManager : public engine::Component {
 public:
  static engine::StaticRef<SoundManager> instance;

  // Clips (scene data). BG1..BG3 are the gameplay tracks both gameplay channels cycle through.
  engine::AudioClip MainMenuBG, BG1, BG2, BG3;
  engine::AudioClip ButtonNextClickSfx, ButtonBackClickSfx;
  engine::AudioClip ThreeSfx, TwoSfx, OneSfx, GoSfx;
  engine::AudioClip CompleteSfx, FailSfx, PartyPopperSfx, CrowdApplauseSfx;
  engine::AudioClip CoinCollectSfx, CheckPointCollectSfx, FootbalHitSfx, CamCaptureSfx;
  engine::AudioClip FuelSfx, GarbageSfx, DustbinSfx;
  engine::AudioClip AmazingSfx, Amazing1Sfx, ImpressiveSfx, GreatSfx, CrazySfx, WowSfx;
  engine::AudioClip PanelAppearSfx, UIPopup, UIWoosh, GirlSound;

  // Channels (scene data): three for music, then the effects.
  engine::Ref<engine::AudioSource> MainMenuSource, GameplaySource, OpenWorldSource;
  engine::Ref<engine::AudioSource> UISource, CountDownSource, CollectionSource;
  engine::Ref<engine::AudioSource> CompleteFailSource, CompleteSource;

  void Awake() override;

  // --- music ---
  void PlayMainMenuBG();
  void PlayGameplayBG();
  void GameplayCarBG();
  void GameplayCharacterBG();
  void SwitchGameplayBG();
  void PlayOpenWorldBG();
  void OpenWorldCharacterBG();
  void OpenWorldCarBG();
  void SwitchOpenWorldBG();
  void StopMainMenuBG();
  void StopGameplayBG();
  void StopOpenWorldBG();
  void StopAllBG();

  // --- effects: each plays once over what the channel already plays ---
  void PlayNextClick();
  void PlayBackClick();
  void PlayPanelAppear();
  void PlayUIPopup();
  void PlayUIWoosh();
  void PlayGirl();
  void PlayThree();
  void PlayTwo();
  void PlayOne();
  void PlayGo();
  void PlayLevelComplete();
  void PlayLevelFail();
  void PlayPartyPopper();
  void PlayCloudApplause();
  void StopCloudApplause();
  void PlayCoinCollect();
  void PlayAmazing();
  void PlayImpressive();
  void PlayAmazing1();
  void PlayWow();
  void PlayGreat();
  void PlayCrazy();
  void PlayCheckpointCollect();
  void PlayCamCapture();
  void PlayFuelSfx();
  void PlayGarbageSfx();
  void PlayDustbinSfx();
  void PlayFootballHit();

  // --- volumes ---
  // The button and pick-up channels.
  void SetSoundVolume(float v);
  // The music channels, the countdown and the completion/failure channel. The applause channel
  // keeps its own volume.
  void SetMusicVolume(float v);

 private:
  // The gameplay track after `clip`: BG1 -> BG2 -> BG3 -> BG1; any other clip, or none, stays.
  engine::AudioClip NextTrack(const engine::AudioClip& clip) const;
  void StartGameMusic(const engine::Ref<engine::AudioSource>& playing,
                      const engine::Ref<engine::AudioSource>& other);
  void SwitchChannel(const engine::Ref<engine::AudioSource>& playing, const engine::AudioClip& clip,
                     const engine::Ref<engine::AudioSource>& other);
};

}  // namespace game
