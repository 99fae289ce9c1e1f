#pragma once

#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace game {

// The scene the app opens first: the consent gate. It also holds the objects that outlive every
// scene load (ad handler, ads manager, sound), since nothing loads it again.
inline constexpr const char* kFirstScene = "Privacy";

struct GameConfig {
  std::filesystem::path dataDir;  // empty: events stay in memory
  std::string ads = "fill";       // how the ad stand-ins behave
};

// Registers every scene of the game.
void RegisterScenes(engine::World& world);

// Readies a world to run the game: scenes, settings that services read, the stand-ins'
// behaviour and event log. Returns an error text for an ads mode the stand-ins do not know.
std::string ConfigureGame(engine::World& world, const GameConfig& config);

}  // namespace game
