/*
 * Plays the sound object's cues, then reads the audio channels of a test rig to see what they did.
 * Music is judged by a channel's own clip and whether that clip is playing, effects by the list of
 * one-shots on the channel; the two are separate, so a channel can be sounding while its clip is
 * empty. The fixture builds a new rig for each test, but the rows of a table share one, so the
 * loops reset the channels before the next cue.
 */
#include "state/sound_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "support/sound_rig.h"
#include "support/world_fixture.h"

using game::SoundManager;
using testing_support::SoundRig;

namespace {

class SoundService : public testing_support::WorldTest {
 protected:
  void SetUp() override { rig = SoundRig::Build(world); }

  // "Clip*" when the channel plays that clip, "Clip" when it holds it silent, "" for no clip.
  std::string Music(const std::string& channel) const {
    const auto& s = rig.channel(channel);
    // A channel that claims to play with no clip gives "?*", which matches no expected value here,
    // so it cannot pass as an empty channel.
    if (!s.clip()) return s.clipPlaying() ? "?*" : "";
    return s.clip().name() + (s.clipPlaying() ? "*" : "");
  }
  SoundManager& sm() const { return *rig.manager; }

  SoundRig rig;
};

TEST_F(SoundService, TheNewestSoundObjectIsTheInstanceAndOutlivesSceneLoads) {
  EXPECT_EQ(SoundManager::instance, rig.manager);
  // The menu music starts before the load, so finding it still playing afterwards shows that the
  // channels survived along with the instance.
  sm().PlayMainMenuBG();
  world.RegisterScene("MainMenu", [](engine::World& w) { w.CreateGameObject("Menu"); });
  Load("MainMenu");
  ASSERT_TRUE(SoundManager::instance);
  EXPECT_EQ(Music("MainMenuSource"), "MainMenuBG*");

  SoundRig second = SoundRig::Build(world);
  EXPECT_EQ(SoundManager::instance, second.manager);
  EXPECT_TRUE(rig.channel("MainMenuSource").isPlaying());  // the first one plays on

  // The old world is still alive here; creating another one is enough to leave the instance empty.
  engine::World fresh;
  EXPECT_FALSE(SoundManager::instance);
}

struct MusicCase {
  const char* name;
  void (SoundManager::*op)();
  const char* menu;
  const char* gameplay;
  const char* openWorld;
};

// Rows start from MainMenuBG, BG3 and BG2, all playing. GameplayCarBG, for example, leaves the
// menu channel alone, puts BG2 on the gameplay channel and empties the open world channel. The two
// switches step on from the starting clip: BG3 wraps to BG1, and BG2 goes to BG3. Stopping one
// channel keeps its clip, silent, whereas StopAllBG removes the clips as well.
TEST_F(SoundService, EachMusicCueSetsTheThreeMusicChannels) {
  const MusicCase cases[] = {
      {"PlayMainMenuBG", &SoundManager::PlayMainMenuBG, "MainMenuBG*", "", ""},
      {"PlayGameplayBG", &SoundManager::PlayGameplayBG, "", "BG1*", ""},
      {"GameplayCarBG", &SoundManager::GameplayCarBG, "MainMenuBG*", "BG2*", ""},
      {"GameplayCharacterBG", &SoundManager::GameplayCharacterBG, "MainMenuBG*", "BG1*", ""},
      {"SwitchGameplayBG", &SoundManager::SwitchGameplayBG, "MainMenuBG*", "BG1*", ""},
      {"PlayOpenWorldBG", &SoundManager::PlayOpenWorldBG, "", "", "BG1*"},
      {"OpenWorldCharacterBG", &SoundManager::OpenWorldCharacterBG, "MainMenuBG*", "", "BG1*"},
      {"OpenWorldCarBG", &SoundManager::OpenWorldCarBG, "MainMenuBG*", "", "BG2*"},
      {"SwitchOpenWorldBG", &SoundManager::SwitchOpenWorldBG, "MainMenuBG*", "", "BG3*"},
      {"StopMainMenuBG", &SoundManager::StopMainMenuBG, "MainMenuBG", "BG3*", "BG2*"},
      {"StopGameplayBG", &SoundManager::StopGameplayBG, "MainMenuBG*", "BG3", "BG2*"},
      {"StopOpenWorldBG", &SoundManager::StopOpenWorldBG, "MainMenuBG*", "BG3*", "BG2"},
      {"StopAllBG", &SoundManager::StopAllBG, "", "", ""},
  };
  for (const auto& c : cases) {
    // Every music channel busy before the cue.
    const std::pair<const char*, engine::AudioClip> busy[] = {{"MainMenuSource", sm().MainMenuBG},
                                                              {"GameplaySource", sm().BG3},
                                                              {"OpenWorldSource", sm().BG2}};
    // Without this a row would start from what the previous cue left, and the expected values
    // would depend on the order of the table.
    for (const auto& [channel, clip] : busy) {
      rig.channel(channel).set_clip(clip);
      rig.channel(channel).loop = true;
      rig.channel(channel).Play();
    }
    (sm().*c.op)();
    EXPECT_EQ(Music("MainMenuSource"), c.menu) << c.name;
    EXPECT_EQ(Music("GameplaySource"), c.gameplay) << c.name;
    EXPECT_EQ(Music("OpenWorldSource"), c.openWorld) << c.name;
    for (const char* channel : {"MainMenuSource", "GameplaySource", "OpenWorldSource"}) {
      const auto& s = rig.channel(channel);
      EXPECT_TRUE(!s.clipPlaying() || s.loop) << c.name;
    }
  }
}

TEST_F(SoundService, TheSwitchCyclesTheThreeTracksAndRestartsAnyOtherClip) {
  sm().PlayGameplayBG();
  for (const char* expected : {"BG2*", "BG3*", "BG1*"}) {
    sm().SwitchGameplayBG();
    EXPECT_EQ(Music("GameplaySource"), expected);
  }
  auto& gameplay = rig.channel("GameplaySource");
  gameplay.set_clip(sm().MainMenuBG);
  gameplay.Play();
  // Moves the playback position off zero, so that reading zero after the switch proves a restart.
  // The count is taken after the Play above, so the one extra play is the switch's own.
  Seconds(2.0);
  const int plays = gameplay.playCount();
  sm().SwitchGameplayBG();
  EXPECT_EQ(Music("GameplaySource"), "MainMenuBG*");
  EXPECT_EQ(gameplay.playbackTime(), 0.0f);
  EXPECT_EQ(gameplay.playCount(), plays + 1);
}

TEST_F(SoundService, ASwitchNeedsATrackSetFirst) {
  sm().OpenWorldCarBG();
  // Removes the clip that the line before set, so the switch finds an empty channel and must not
  // choose a track itself.
  sm().StopAllBG();
  sm().SwitchOpenWorldBG();
  EXPECT_EQ(Music("OpenWorldSource"), "");
  EXPECT_FALSE(rig.channel("OpenWorldSource").isPlaying());
}

TEST_F(SoundService, PlayingATrackAgainStartsItFromTheTop) {
  sm().PlayGameplayBG();
  // Played time adds up over frames and gets a tolerance; the zero below is exact because no frame
  // runs between the cue and the check.
  Seconds(3.0);
  EXPECT_NEAR(rig.channel("GameplaySource").playbackTime(), 3.0f, 1e-3f);
  sm().PlayGameplayBG();
  EXPECT_EQ(rig.channel("GameplaySource").playbackTime(), 0.0f);
}

struct EffectCase {
  void (SoundManager::*op)();
  const char* channel;
  const char* clip;
};

TEST_F(SoundService, EachEffectPlaysItsClipOnceOnItsChannel) {
  const EffectCase cases[] = {
      {&SoundManager::PlayNextClick, "UISource", "ButtonNextClickSfx"},
      {&SoundManager::PlayBackClick, "UISource", "ButtonBackClickSfx"},
      {&SoundManager::PlayPanelAppear, "UISource", "PanelAppearSfx"},
      {&SoundManager::PlayUIPopup, "UISource", "UIPopup"},
      {&SoundManager::PlayUIWoosh, "UISource", "UIWoosh"},
      {&SoundManager::PlayGirl, "UISource", "GirlSound"},
      {&SoundManager::PlayThree, "CountDownSource", "ThreeSfx"},
      {&SoundManager::PlayTwo, "CountDownSource", "TwoSfx"},
      {&SoundManager::PlayOne, "CountDownSource", "OneSfx"},
      {&SoundManager::PlayGo, "CountDownSource", "GoSfx"},
      {&SoundManager::PlayLevelComplete, "CompleteFailSource", "CompleteSfx"},
      {&SoundManager::PlayLevelFail, "CompleteFailSource", "FailSfx"},
      {&SoundManager::PlayPartyPopper, "CompleteFailSource", "PartyPopperSfx"},
      {&SoundManager::PlayCloudApplause, "CompleteSource", "CrowdApplauseSfx"},
      {&SoundManager::PlayCoinCollect, "CollectionSource", "CoinCollectSfx"},
      {&SoundManager::PlayAmazing, "CollectionSource", "AmazingSfx"},
      {&SoundManager::PlayImpressive, "CollectionSource", "ImpressiveSfx"},
      {&SoundManager::PlayAmazing1, "CollectionSource", "Amazing1Sfx"},
      {&SoundManager::PlayWow, "CollectionSource", "WowSfx"},
      {&SoundManager::PlayGreat, "CollectionSource", "GreatSfx"},
      {&SoundManager::PlayCrazy, "CollectionSource", "CrazySfx"},
      {&SoundManager::PlayCheckpointCollect, "CollectionSource", "CheckPointCollectSfx"},
      {&SoundManager::PlayCamCapture, "CollectionSource", "CamCaptureSfx"},
      {&SoundManager::PlayFuelSfx, "CollectionSource", "FuelSfx"},
      {&SoundManager::PlayGarbageSfx, "CollectionSource", "GarbageSfx"},
      {&SoundManager::PlayDustbinSfx, "CollectionSource", "DustbinSfx"},
      {&SoundManager::PlayFootballHit, "CollectionSource", "FootbalHitSfx"},
  };
  for (const auto& c : cases) {
    // Stop also ends one-shots, so the previous row's effect is gone and a count of exactly one
    // belongs to this cue.
    for (auto& [name, channel] : rig.channels) channel->Stop();
    (sm().*c.op)();
    for (const auto& [name, channel] : rig.channels) {
      const auto shots = channel->playingOneShots();
      if (name == c.channel) {
        // Has to be an ASSERT: front() on an empty list is undefined behaviour, so the test must
        // end here when nothing played.
        ASSERT_EQ(shots.size(), 1u) << c.clip;
        EXPECT_EQ(shots.front().clip.name(), c.clip);
        EXPECT_FALSE(channel->clip()) << c.clip;  // the channel's clip is left alone
      } else {
        EXPECT_TRUE(shots.empty()) << c.clip << " also on " << name;
      }
    }
  }
}

TEST_F(SoundService, OneShotsOverlapAndAMissingClipPlaysNothing) {
  sm().PlayCoinCollect();
  // Half a second in, the first coin is still sounding, so the second must join it and not replace
  // it.
  Seconds(0.5);
  sm().PlayCoinCollect();
  EXPECT_EQ(rig.channel("CollectionSource").playingOneShots().size(), 2u);
  sm().WowSfx = {};
  rig.channel("CollectionSource").Stop();
  sm().PlayWow();
  EXPECT_FALSE(rig.channel("CollectionSource").isPlaying());
}

TEST_F(SoundService, MusicCuesLeaveTheEffectsAlone) {
  // These two channels follow the music volume, yet the music cues, StopAllBG included, must not
  // cut their one-shots. isPlaying counts one-shots as well as clips.
  sm().PlayPartyPopper();
  sm().PlayThree();
  sm().PlayMainMenuBG();
  sm().StopAllBG();
  EXPECT_TRUE(rig.channel("CompleteFailSource").isPlaying());
  EXPECT_TRUE(rig.channel("CountDownSource").isPlaying());
}

TEST_F(SoundService, StoppingTheApplauseEndsItsOneShotAndClearsTheChannel) {
  auto& applause = rig.channel("CompleteSource");
  // A one-shot leaves the channel's clip alone, so it is set by hand to give StopCloudApplause
  // something to clear.
  applause.set_clip(sm().CrowdApplauseSfx);
  sm().PlayCloudApplause();
  Seconds(1.0);
  EXPECT_TRUE(applause.isPlaying());
  sm().StopCloudApplause();
  EXPECT_FALSE(applause.isPlaying());
  EXPECT_FALSE(applause.clip());
}

TEST_F(SoundService, TheTwoVolumesReachTheirOwnChannelsOnly) {
  // 0.9 differs from both volumes set below, so a channel that neither call touches is
  // recognisable: CompleteSource keeps it.
  for (auto& [name, channel] : rig.channels) channel->set_volume(0.9f);
  sm().SetSoundVolume(0.2f);
  sm().SetMusicVolume(0.6f);
  const std::pair<const char*, float> expected[] = {
      {"UISource", 0.2f},           {"CollectionSource", 0.2f}, {"MainMenuSource", 0.6f},
      {"GameplaySource", 0.6f},     {"OpenWorldSource", 0.6f},  {"CountDownSource", 0.6f},
      {"CompleteFailSource", 0.6f}, {"CompleteSource", 0.9f},
  };
  for (const auto& [name, volume] : expected)
    EXPECT_FLOAT_EQ(rig.channel(name).volume(), volume) << name;
}

TEST_F(SoundService, AChannelLeftOutOfTheSceneMakesItsCuesSilent) {
  // Only the manager's references are emptied; the rig still has the channels. SetSoundVolume
  // covers the case where just one of its two channels is gone.
  sm().GameplaySource = {};
  sm().CollectionSource = {};
  sm().PlayGameplayBG();
  sm().SwitchGameplayBG();
  sm().PlayCoinCollect();
  sm().SetSoundVolume(0.5f);
  EXPECT_FALSE(Logged("Exception"));
  EXPECT_EQ(rig.channel("MainMenuSource").clip(), engine::AudioClip());
}

}  // namespace
