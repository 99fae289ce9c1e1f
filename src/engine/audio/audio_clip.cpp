/*
 * Creates clips as a shared, constant name and length, and lets a clip without data read as
 * unnamed and 0 seconds long.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip AudioClip::Create(std::string name, float lengthSeconds) {
  AudioClip clip;
  const float length = std::isfinite(lengthSeconds) ? std::max(0.0f, lengthSeconds) : 0.0f;
  clip.data_ = std::make_shared<const Data>(Data{std::move(name), length});
  return clip;
}

const std::string& AudioClip::name() const {
  // Static, because the returned reference must outlive the call.
  static const std::string kNone;
  return data_ ? data_->name : kNone;
}

float AudioClip::length() const {
  return data_ ? data_->length : 0.0f;
}

}  // namespace engine
