#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound asset: a name and a length in seconds. Copies name the same asset, and two clips are
// equal only when they are the same asset, never because their names match. A default clip is
// no clip at all.
class AudioClip {
 public:
  AudioClip() = default;
  static AudioClip Create(std::string name, float lengthSeconds);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const AudioClip& other) const { return data_ == other.data_; }

  // Empty and 0 for no clip.
  const std::string& name() const;
  float length() const;

 private:
  struct Data {
    std::string name;
    float length;
  };
  std::shared_ptr<const Data> data_;
};

}  // namespace engine
