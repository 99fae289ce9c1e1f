#pragma once

#include <filesystem>
#include <string>

#include "state/scene_name.h"

namespace engine {
class World;
}

namespace game {

struct GameConfig {
  std::filesystem::path dataDir;  // empty: events stay in memory
  std::string ads = "fill";       // how the ad stand-ins behave
};

// Names the game's physics layers and registers every scene of the game under its SceneName.
// The first scene (the consent gate) builds the sound object, and the splash the ad handler and
// the ads manager: each loads once per run, and the splash only after the privacy notice was
// accepted.
void RegisterScenes(engine::World& world);

// Readies a world to run the game: scenes, settings that services read, the stand-ins'
// behaviour and event log. Returns an error text for an ads mode the stand-ins do not know.
std::string ConfigureGame(engine::World& world, const GameConfig& config);

}  // namespace game
