#pragma once

#include "engine/engine.h"

namespace engine_sound {

// What the component does with its audio sources while the listener is far away.
enum class AudioSourceOptimisation { Off, PauseByDistance, RemoveByDistance };

// A car's engine sound. At its start it sets up its sources (idle, and on load at high revs),
// then runs OnStarted, the hook for games that fit it to their scenes. Every frame it follows the
// car controller above it: pitch with the revs, the load sound's volume with the throttle. With an
// optimisation mode and a listener it pauses, or removes and later rebuilds, its sources while the
// listener is beyond `optimisationDistance`. The values are what its audio sources play.
class EngineSound : public engine::Component {
 public:
  AudioSourceOptimisation audioSourceOptimisation = AudioSourceOptimisation::Off;
  engine::Ref<engine::GameObject> audioListener;
  float optimisationDistance = 100.0f;
  float minimumPitch = 0.6f;
  float maximumPitch = 1.8f;

  bool sourcesCreated() const { return created_; }
  bool sourcesPlaying() const { return created_ && playing_; }
  float pitch() const { return pitch_; }
  float idleVolume() const { return idle_volume_; }
  float loadVolume() const { return load_volume_; }

  void Start() override;
  void Update() override;
  void OnDisable() override;

 protected:
  virtual void OnStarted() {}

 private:
  void CreateSources();

  bool created_ = false;
  bool playing_ = false;
  float pitch_ = 1.0f;
  float idle_volume_ = 0.0f;
  float load_volume_ = 0.0f;
};

}  // namespace engine_sound
