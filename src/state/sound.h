#pragma once

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/slider.h"

namespace game {

// The volume sliders of a settings panel. Their change events call the two handlers, which
// hand the slider's value to the sound object unchanged.
class Sound : public engine::Component {
 public:
  engine::Ref<engine::Slider> SoundV;  // effects
  engine::Ref<engine::Slider> MusicV;  // music

  void SetSoundVolume();
  void SetMusicVolume();
};

}  // namespace game
