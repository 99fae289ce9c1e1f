/*
 * Tells whether an effect plays by comparing its start time with the chosen clock, without any
 * per-frame update. Play and OnEnable both start it through PlayOwn, which does the counting.
 */
#include "engine/render/particle_system.h"

#include "engine/game_object.h"
#include "engine/time.h"

namespace engine {

double ParticleSystem::Clock() const {
  return useUnscaledTime ? time().unscaledTime() : time().time();
}

void ParticleSystem::PlayOwn() {
  // Asks isPlaying() rather than playing_, because the flag stays true after a non-looping effect
  // has run out, and that effect must be able to start again.
  if (!gameObject().activeInHierarchy() || isPlaying()) return;
  playing_ = true;
  started_ = Clock();
  ++play_count_;
  emitted_ += burstCount;
}

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    PlayOwn();
    return;
  }
  for (auto& p : GetComponentsInChildren<ParticleSystem>()) p->PlayOwn();
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    playing_ = false;
    return;
  }
  for (auto& p : GetComponentsInChildren<ParticleSystem>(true)) p->playing_ = false;
}

void ParticleSystem::Emit(int count) {
  if (count > 0) emitted_ += count;
}

bool ParticleSystem::isPlaying() const {
  return playing_ && (loop || Clock() - started_ < duration);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlayOwn();
}

void ParticleSystem::OnDisable() {
  playing_ = false;
}

}  // namespace engine
