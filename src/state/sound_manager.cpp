/*
 * Runs the game's music and effects on channels taken from scene data. A call that starts music
 * empties the clips of the channels that should give way, then ends in LoopPlay on one channel;
 * effect calls go through OneShot and do not set the channel's clip. The clip on a gameplay
 * channel is the only record of which track it is on, and the two Switch calls read it to find the
 * next one. The helpers test the channel, so the methods can pass it on unchecked.
 */
#include "state/sound_manager.h"

#include "engine/game_object.h"
#include "engine/world.h"

namespace game {

engine::StaticRef<SoundManager> SoundManager::instance;

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;

// A channel left out of the scene data makes its sounds silent rather than breaking the caller.
void Stop(const Ref<AudioSource>& channel) {
  if (channel) channel->Stop();
}

void Clear(const Ref<AudioSource>& channel) {
  if (channel) channel->set_clip({});
}

// The clip and the loop flag are set before Play, so the track starts with both in place.
void LoopPlay(const Ref<AudioSource>& channel, const AudioClip& clip) {
  if (!channel) return;
  channel->set_clip(clip);
  channel->loop = true;
  channel->Play();
}

void OneShot(const Ref<AudioSource>& channel, const AudioClip& clip) {
  if (channel) channel->PlayOneShot(clip);
}

void SetVolume(const Ref<AudioSource>& channel, float v) {
  if (channel) channel->set_volume(v);
}

// A missing channel counts as one without a clip, which NextTrack then hands back unchanged.
AudioClip ClipOf(const Ref<AudioSource>& channel) {
  return channel ? channel->clip() : AudioClip();
}

}  // namespace

// Until the first Awake has run, callers that test `instance` find none and skip their sound.
void SoundManager::Awake() {
  instance = this;
  world().DontDestroyOnLoad(engine::Ref<engine::GameObject>(&gameObject()));
}

// The empty test comes first, so that an empty clip is never compared with a track the scene data
// left out. The comparisons run in order and the cycle needs three different clips: if BG1 and BG2
// were the same one, the first match would keep returning it and BG3 would not be reached.
AudioClip SoundManager::NextTrack(const AudioClip& clip) const {
  if (!clip) return clip;
  if (clip == BG1) return BG2;
  if (clip == BG2) return BG3;
  if (clip == BG3) return BG1;
  return clip;
}

// --- music ---

void SoundManager::PlayMainMenuBG() {
  Stop(GameplaySource);
  Clear(GameplaySource);
  Clear(OpenWorldSource);
  LoopPlay(MainMenuSource, MainMenuBG);
}

// The menu music ends and `playing` takes over from the other gameplay channel with BG1.
void SoundManager::StartGameMusic(const Ref<AudioSource>& playing, const Ref<AudioSource>& other) {
  Stop(MainMenuSource);
  Clear(MainMenuSource);
  Clear(other);
  Clear(playing);
  LoopPlay(playing, BG1);
}

void SoundManager::PlayGameplayBG() {
  StartGameMusic(GameplaySource, OpenWorldSource);
}
void SoundManager::PlayOpenWorldBG() {
  StartGameMusic(OpenWorldSource, GameplaySource);
}

// Only one gameplay channel plays at a time: the other is cleared.
void SoundManager::SwitchChannel(const Ref<AudioSource>& playing, const AudioClip& clip,
                                 const Ref<AudioSource>& other) {
  Clear(other);
  // There is no test for the same track: Play is called even when `clip` is already on the
  // channel.
  LoopPlay(playing, clip);
}

void SoundManager::GameplayCarBG() {
  SwitchChannel(GameplaySource, BG2, OpenWorldSource);
}
void SoundManager::GameplayCharacterBG() {
  SwitchChannel(GameplaySource, BG1, OpenWorldSource);
}
void SoundManager::SwitchGameplayBG() {
  // The next track is worked out before SwitchChannel touches a channel. With BG3 on
  // GameplaySource it is BG1; after StopAllBG the clip is empty and stays empty, so music comes
  // back only through a call that names a track.
  SwitchChannel(GameplaySource, NextTrack(ClipOf(GameplaySource)), OpenWorldSource);
}
void SoundManager::OpenWorldCharacterBG() {
  SwitchChannel(OpenWorldSource, BG1, GameplaySource);
}
void SoundManager::OpenWorldCarBG() {
  SwitchChannel(OpenWorldSource, BG2, GameplaySource);
}
void SoundManager::SwitchOpenWorldBG() {
  SwitchChannel(OpenWorldSource, NextTrack(ClipOf(OpenWorldSource)), GameplaySource);
}

void SoundManager::StopMainMenuBG() {
  Stop(MainMenuSource);
}

// The clip is not emptied here, unlike in StopAllBG, so a later SwitchGameplayBG still moves on
// from the stopped track.
void SoundManager::StopGameplayBG() {
  Stop(GameplaySource);
}

void SoundManager::StopOpenWorldBG() {
  Stop(OpenWorldSource);
}

void SoundManager::StopAllBG() {
  // The list holds pointers because a braced list of Refs would copy each one. All three channels
  // are stopped before the first is emptied.
  for (const auto* channel : {&MainMenuSource, &GameplaySource, &OpenWorldSource}) Stop(*channel);
  for (const auto* channel : {&MainMenuSource, &GameplaySource, &OpenWorldSource}) Clear(*channel);
}

// --- effects ---

void SoundManager::PlayNextClick() {
  OneShot(UISource, ButtonNextClickSfx);
}
void SoundManager::PlayBackClick() {
  OneShot(UISource, ButtonBackClickSfx);
}
void SoundManager::PlayPanelAppear() {
  OneShot(UISource, PanelAppearSfx);
}
void SoundManager::PlayUIPopup() {
  OneShot(UISource, UIPopup);
}
void SoundManager::PlayUIWoosh() {
  OneShot(UISource, UIWoosh);
}
void SoundManager::PlayGirl() {
  OneShot(UISource, GirlSound);
}
void SoundManager::PlayThree() {
  OneShot(CountDownSource, ThreeSfx);
}
void SoundManager::PlayTwo() {
  OneShot(CountDownSource, TwoSfx);
}
void SoundManager::PlayOne() {
  OneShot(CountDownSource, OneSfx);
}
void SoundManager::PlayGo() {
  OneShot(CountDownSource, GoSfx);
}
void SoundManager::PlayLevelComplete() {
  OneShot(CompleteFailSource, CompleteSfx);
}
void SoundManager::PlayLevelFail() {
  OneShot(CompleteFailSource, FailSfx);
}
void SoundManager::PlayPartyPopper() {
  OneShot(CompleteFailSource, PartyPopperSfx);
}
// The applause has CompleteSource to itself, so StopCloudApplause can cut it short without
// touching the completion, failure and party popper clips on CompleteFailSource.
void SoundManager::PlayCloudApplause() {
  OneShot(CompleteSource, CrowdApplauseSfx);
}
void SoundManager::PlayCoinCollect() {
  OneShot(CollectionSource, CoinCollectSfx);
}
void SoundManager::PlayAmazing() {
  OneShot(CollectionSource, AmazingSfx);
}
void SoundManager::PlayImpressive() {
  OneShot(CollectionSource, ImpressiveSfx);
}
void SoundManager::PlayAmazing1() {
  OneShot(CollectionSource, Amazing1Sfx);
}
void SoundManager::PlayWow() {
  OneShot(CollectionSource, WowSfx);
}
void SoundManager::PlayGreat() {
  OneShot(CollectionSource, GreatSfx);
}
void SoundManager::PlayCrazy() {
  OneShot(CollectionSource, CrazySfx);
}
void SoundManager::PlayCheckpointCollect() {
  OneShot(CollectionSource, CheckPointCollectSfx);
}
void SoundManager::PlayCamCapture() {
  OneShot(CollectionSource, CamCaptureSfx);
}
void SoundManager::PlayFuelSfx() {
  OneShot(CollectionSource, FuelSfx);
}
void SoundManager::PlayGarbageSfx() {
  OneShot(CollectionSource, GarbageSfx);
}
void SoundManager::PlayDustbinSfx() {
  OneShot(CollectionSource, DustbinSfx);
}
void SoundManager::PlayFootballHit() {
  OneShot(CollectionSource, FootbalHitSfx);
}

void SoundManager::StopCloudApplause() {
  Stop(CompleteSource);
  Clear(CompleteSource);
}

// --- volumes ---

void SoundManager::SetSoundVolume(float v) {
  SetVolume(UISource, v);
  SetVolume(CollectionSource, v);
}

void SoundManager::SetMusicVolume(float v) {
  for (const auto* channel :
       {&MainMenuSource, &GameplaySource, &OpenWorldSource, &CountDownSource, &CompleteFailSource})
    SetVolume(*channel, v);
}

}  // namespace game
