#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace engine {

// A channel that plays sounds. It keeps the play state a speaker would follow: which clip plays,
// where it is, and the one-shot sounds layered over it. Sounds run on unscaled time, so they go
// on while play is frozen.
class AudioSource : public Component {
 public:
  struct OneShot {
    AudioClip clip;
    float volumeScale;
    double started;
  };

  bool loop = false;
  bool mute = false;
  // Plays the clip from the start each time the source is shown.
  bool playOnAwake = true;

  const AudioClip& clip() const { return clip_; }
  // Changing the clip stops the clip that was playing; one-shots sound on.
  void set_clip(AudioClip clip);
  float volume() const { return volume_; }
  void set_volume(float volume);  // kept within 0..1

  // Plays the clip from its start, also when it was already playing. No clip: nothing sounds.
  void Play();
  // Plays a clip once over whatever sounds already, leaving the source's clip as it is. No clip:
  // nothing happens.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
  // Ends the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();

  // The clip or a one-shot is sounding (a paused source is not playing).
  bool isPlaying() const;
  bool clipPlaying() const;
  bool paused() const { return paused_; }
  // Seconds into the clip (kept while paused).
  float playbackTime() const;
  // The one-shots still sounding, oldest first.
  std::vector<OneShot> playingOneShots() const;
  // How many times the clip was started, for those who check that a sound was cued.
  int playCount() const { return play_count_; }
  // The clip's loudness as heard: 0 when muted or silent, else its volume times the master.
  float audibleVolume() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  // The source's own clock: unscaled time without the time spent paused.
  double Now() const;
  bool Refuse(const char* what) const;
  bool Sounding(const AudioClip& clip, double started) const;

  AudioClip clip_;
  float volume_ = 1.0f;
  bool clip_playing_ = false;
  double clip_started_ = 0.0;
  std::vector<OneShot> one_shots_;
  bool paused_ = false;
  double paused_at_ = 0.0;
  double paused_total_ = 0.0;
  int play_count_ = 0;
};

}  // namespace engine
