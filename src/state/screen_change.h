#pragma once

#include <optional>
#include <string>

namespace game {

// Every change of screen after the start-up goes through the loading scene: stop the music,
// set (or leave) the flag that skips the next interstitial, store the target scene's name and
// load "FakeLoading". The load happens at the end of the frame, so the caller's own steps after
// this call still run.
void ChangeScreen(const std::string& targetScene, std::optional<bool> isBack = std::nullopt);

inline constexpr const char* kLoadingScene = "FakeLoading";

}  // namespace game
