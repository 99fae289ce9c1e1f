/*
 * Takes one audio source at a time through simulated seconds and checks what it reports: whether
 * it sounds, how far its clip has run, how often it was started and how loud it is. A source
 * carries a single clip and, apart from it, a set of overlapping one-shots; isPlaying() answers
 * for both, clipPlaying() for the clip alone. The tests alternate calls on the source with
 * Seconds(), which moves the world's time on.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "support/world_fixture.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;

namespace {

class Audio : public testing_support::WorldTest {
 protected:
  Ref<AudioSource> MakeSource(const char* name = "Channel") {
    // A component added at runtime wakes inside AddComponent, so the scope must be open first for
    // playOnAwake to be cleared ahead of the wake.
    engine::World::BuildScope scope(world);
    auto s = world.CreateGameObject(name)->AddComponent<AudioSource>();
    s->playOnAwake = false;
    return s;
  }
  const AudioClip song = AudioClip::Create("BG1", 3.0f);
  const AudioClip coin = AudioClip::Create("Coin", 1.0f);
};

TEST_F(Audio, ClipsAreEqualOnlyWhenTheyAreTheSameAsset) {
  // Same name and length as the song, yet unequal: identity comes from the Create call, and a copy
  // keeps it.
  const AudioClip twin = AudioClip::Create("BG1", 3.0f);
  const AudioClip copy = song;
  EXPECT_EQ(copy, song);
  EXPECT_NE(twin, song);
  EXPECT_FALSE(AudioClip());
  EXPECT_EQ(AudioClip().name(), "");
  EXPECT_EQ(AudioClip::Create("bad", -2.0f).length(), 0.0f);
}

TEST_F(Audio, AClipPlaysToItsEndOrLoopsAndPlayStartsItAgainFromTheTop) {
  auto source = MakeSource();
  source->Play();  // no clip: nothing sounds
  EXPECT_FALSE(source->isPlaying());
  source->set_clip(song);
  source->Play();
  Seconds(2.0);
  EXPECT_NEAR(source->playbackTime(), 2.0f, 1e-3);
  source->Play();
  EXPECT_EQ(source->playbackTime(), 0.0f);
  // The Play() without a clip is not counted, which leaves the two that had one.
  EXPECT_EQ(source->playCount(), 2);
  Seconds(3.0);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  // Seven seconds in a three-second loop are two full rounds and one second of the third.
  Seconds(7.0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->playbackTime(), 1.0f, 1e-3);
}

TEST_F(Audio, SettingTheClipStopsItButNotTheOneShots) {
  auto source = MakeSource();
  source->set_clip(song);
  source->loop = true;
  source->Play();
  source->PlayOneShot(coin);
  // Setting the very same clip still stops it; the coin alone keeps isPlaying() true.
  source->set_clip(song);
  EXPECT_FALSE(source->clipPlaying());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip(), song);
  source->set_clip({});
  EXPECT_FALSE(source->clip());
}

TEST_F(Audio, OneShotsOverlapEndOnTheirOwnAndStopEndsThemAll) {
  auto source = MakeSource();
  source->PlayOneShot({});  // a missing clip does nothing
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(coin, 0.5f);
  Seconds(0.5);
  source->PlayOneShot(coin);
  EXPECT_EQ(source->playingOneShots().size(), 2u);
  EXPECT_FALSE(source->clip());  // one-shots leave the clip alone
  // The first coin is now 1.1 s old and past its 1 s length, the second 0.6 s. The scale of 1.0
  // below tells that the later one is left.
  Seconds(0.6);
  ASSERT_EQ(source->playingOneShots().size(), 1u);
  EXPECT_EQ(source->playingOneShots().front().volumeScale, 1.0f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, SoundsRunOnWhilePlayIsFrozenAndStandStillWhilePaused) {
  auto source = MakeSource();
  source->set_clip(song);
  source->Play();
  world.time().set_timeScale(0.0f);
  Seconds(1.0);
  EXPECT_NEAR(source->playbackTime(), 1.0f, 1e-3);
  source->Pause();
  Seconds(5.0);
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_NEAR(source->playbackTime(), 1.0f, 1e-3);
  Seconds(1.0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->playbackTime(), 2.0f, 1e-3);
}

TEST_F(Audio, HidingASourceStopsItAndShowingItPlaysItsClipOnWake) {
  Ref<AudioSource> source;
  Build([&](engine::World& w) {
    source = w.CreateGameObject("Counter")->AddComponent<AudioSource>();
    source->set_clip(song);
  });
  EXPECT_TRUE(source->isPlaying());
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(Logged("Can not play on Counter"));
  source->gameObject().SetActive(true);
  // One start came from the first wake and one from being shown again; the Play() refused while
  // hidden adds nothing.
  EXPECT_EQ(source->playCount(), 2);
}

TEST_F(Audio, TheMasterVolumeScalesWhatIsHeardAndBelongsToItsWorld) {
  auto source = MakeSource();
  source->set_clip(song);
  source->set_volume(1.5f);
  EXPECT_EQ(source->volume(), 1.0f);
  source->set_volume(0.8f);
  EXPECT_EQ(source->audibleVolume(), 0.0f);  // not playing
  source->Play();
  engine::AudioListener::set_volume(0.5f);
  EXPECT_FLOAT_EQ(source->audibleVolume(), 0.4f);
  source->mute = true;
  EXPECT_EQ(source->audibleVolume(), 0.0f);
  {
    // A newly made world becomes the one the static listener calls reach, with its own full
    // volume. When it is destroyed, they reach the fixture's world again.
    engine::World other;
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  }
  EXPECT_EQ(engine::AudioListener::volume(), 0.5f);
}

}  // namespace
