#pragma once

#include "engine/component.h"

namespace engine {

// A particle effect's play state. A non-looping effect ends `duration` seconds after it starts;
// a burst is a number of particles sent out at once. Nothing is simulated beyond that.
class ParticleSystem : public Component {
 public:
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  // Particles sent out at once each time the effect starts.
  int burstCount = 0;
  bool useUnscaledTime = false;

  // A playing effect goes on undisturbed. `withChildren` includes the effects on active children.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  // Sends out `count` particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const;
  bool isStopped() const { return !isPlaying(); }
  // How often the effect was started, and how many particles it has sent out in all.
  int playCount() const { return play_count_; }
  int emittedCount() const { return emitted_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  double Clock() const;
  void PlayOwn();

  bool playing_ = false;
  double started_ = 0.0;
  int play_count_ = 0;
  int emitted_ = 0;
};

}  // namespace engine
