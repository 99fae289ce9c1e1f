#pragma once

#include "scenes/sound_object.h"

namespace testing_support {

// Tests build the sound object exactly as the scenes do.
using SoundRig = game::scenes::SoundObject;

}  // namespace testing_support
