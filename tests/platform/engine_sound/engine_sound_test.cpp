/*
 * Checks how a truck's engine sound starts, reacts to the distance of its listener, and follows
 * the engine. A subclass supplies the listener from a start hook, so settings made before the
 * first frame decide whether it steps in. Later changes to the settings or the listener's position
 * take effect as frames are stepped.
 */
#include <gtest/gtest.h>

#include "platform/engine_sound/engine_sound.h"
#include "platform/vehicle/truck_scene.h"
#include "support/world_fixture.h"

using engine::Ref;
using engine_sound::AudioSourceOptimisation;
using engine_sound::EngineSound;

namespace {

// A game's extension: takes a listener when the scene gave none, after the sources are set up.
class ListenerRule : public EngineSound {
 public:
  Ref<engine::GameObject> fallback;
  bool sources_were_ready = false;
  void OnStarted() override {
    // Noted before anything else, to show that the base class had created its sources by the time
    // the hook ran.
    sources_were_ready = sourcesCreated();
    if (audioSourceOptimisation != AudioSourceOptimisation::Off && !audioListener)
      audioListener = fallback;
  }
};

class Sound : public testing_support::WorldTest {
 protected:
  Ref<vehicle::CarController> truck;
  Ref<ListenerRule> sound;
  Ref<engine::GameObject> listener;
  void SetUp() override {
    Build([&](engine::World& w) {
      truck_scene::Ground(w);
      truck = truck_scene::Truck(w, {0, 0, 0}, {.playerInputs = false});
      sound = truck->gameObject().AddComponent<ListenerRule>();
      listener = w.CreateGameObject("AudioListener");
      sound->fallback = listener;
    });
  }
};

TEST_F(Sound, HookRunsAfterItsOwnStartAndOffNeverTakesAListener) {
  Frames(1);
  EXPECT_TRUE(sound->sources_were_ready);
  EXPECT_FALSE(sound->audioListener);
  EXPECT_TRUE(sound->sourcesPlaying());
}

TEST_F(Sound, PausesOrRemovesItsSourcesWhileTheListenerIsFar) {
  // Set before the first frame, because the hook reads it once at the start and takes no listener
  // while it is Off.
  sound->audioSourceOptimisation = AudioSourceOptimisation::PauseByDistance;
  Frames(1);
  ASSERT_EQ(sound->audioListener, listener);
  EXPECT_TRUE(sound->sourcesPlaying());
  // At 150 away the sources are paused but still exist; the cut-off lies somewhere between this
  // and the 50 used below.
  listener->transform().set_position({0, 0, 150});
  Frames(1);
  EXPECT_TRUE(sound->sourcesCreated());
  EXPECT_FALSE(sound->sourcesPlaying());
  sound->audioSourceOptimisation = AudioSourceOptimisation::RemoveByDistance;
  Frames(1);
  EXPECT_FALSE(sound->sourcesCreated());
  // Coming back within range creates the removed sources again and plays them.
  listener->transform().set_position({0, 0, 50});
  Frames(1);
  EXPECT_TRUE(sound->sourcesPlaying());
}

TEST_F(Sound, PitchFollowsTheRevsAndGoesQuietWithTheEngineOff) {
  Seconds(1.0);
  const float idle = sound->pitch();
  truck->throttleInput = 1.0f;
  Seconds(5.0);
  EXPECT_GT(sound->pitch(), idle + 0.3f);
  EXPECT_FLOAT_EQ(sound->loadVolume(), 1.0f);
  truck->KillEngine();
  Frames(2);
  // Both volumes must reach exactly zero although the throttle is still fully pressed.
  EXPECT_EQ(sound->loadVolume(), 0.0f);
  EXPECT_EQ(sound->idleVolume(), 0.0f);
}

}  // namespace
