/*
 * Tracks playback by arithmetic on timestamps: starting a sound stores its start on the source's
 * own clock, and queries compare the time elapsed since then with the clip's length. Nothing here
 * advances per frame, so a sound's end is noticed only when something asks. Starting or stopping
 * sounds first resumes a paused source, so new start times come from a running clock.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {

namespace {
// Time sums drift by a hair; a clip that has run its length to within this has ended.
constexpr double kEpsilon = 1e-6;
}  // namespace

// While paused, the reading is frozen at paused_at_. With no earlier pauses, pausing at 10 and
// resuming at 14 puts 4 in paused_total_, so the clock goes on from 10.
double AudioSource::Now() const {
  return (paused_ ? paused_at_ : time().unscaledTime()) - paused_total_;
}

bool AudioSource::Sounding(const AudioClip& clip, double started) const {
  return Now() - started + kEpsilon < clip.length();
}

bool AudioSource::Refuse(const char* what) const {
  if (isActiveAndEnabled()) return false;
  world().log().Warning(std::string("Can not ") + what + " on " + name() +
                        ": its audio source is disabled or hidden");
  return true;
}

void AudioSource::set_clip(AudioClip clip) {
  clip_ = std::move(clip);
  clip_playing_ = false;
}

void AudioSource::set_volume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
  if (Refuse("play")) return;
  UnPause();
  if (!clip_) return;
  clip_playing_ = true;
  clip_started_ = Now();
  ++play_count_;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  if (!clip || Refuse("play a one-shot")) return;
  UnPause();
  // Finished one-shots are otherwise only filtered out of queries, so dropping them here keeps the
  // list from growing with each call.
  std::erase_if(one_shots_, [this](const OneShot& s) { return !Sounding(s.clip, s.started); });
  one_shots_.push_back({clip, volumeScale, Now()});
}

void AudioSource::Stop() {
  UnPause();
  clip_playing_ = false;
  one_shots_.clear();
}

void AudioSource::Pause() {
  if (paused_) return;
  paused_at_ = time().unscaledTime();
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_total_ += time().unscaledTime() - paused_at_;
  paused_ = false;
}

bool AudioSource::clipPlaying() const {
  // clip_playing_ stays true after a clip runs out, so its length is checked too, unless it loops.
  return clip_playing_ && !paused_ && (loop || Sounding(clip_, clip_started_));
}

bool AudioSource::isPlaying() const {
  return clipPlaying() || (!paused_ && !playingOneShots().empty());
}

float AudioSource::playbackTime() const {
  if (!clip_playing_) return 0.0f;
  const double elapsed = Now() - clip_started_;
  const double length = clip_.length();
  // 7.5 seconds into a looping 3-second clip gives 1.5; the length check keeps fmod from dividing
  // by zero.
  if (loop && length > 0.0) return static_cast<float>(std::fmod(elapsed, length));
  return static_cast<float>(std::min(elapsed, length));
}

std::vector<AudioSource::OneShot> AudioSource::playingOneShots() const {
  std::vector<OneShot> out;
  for (const auto& s : one_shots_)
    if (Sounding(s.clip, s.started)) out.push_back(s);
  return out;
}

float AudioSource::audibleVolume() const {
  if (mute || !clipPlaying()) return 0.0f;
  return volume_ * AudioListener::volume();
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

}  // namespace engine
