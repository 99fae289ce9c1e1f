#pragma once

#include <optional>

#include "state/scene_name.h"

namespace game {

// Every change of screen after the start-up goes through the loading scene: stop the music,
// set (or leave) the flag that skips the next interstitial, store the target scene's name and
// load SceneName::FakeLoading. The load happens at the end of the frame, so the caller's own
// steps after this call still run.
void ChangeScreen(SceneName targetScene, std::optional<bool> isBack = std::nullopt);

}  // namespace game
