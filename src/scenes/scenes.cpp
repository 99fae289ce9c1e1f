/*
 * Prepares a world before its first scene loads. Every scene name is tied to its builder, which is
 * handed over here and not called, then the configuration is applied to the ads and the event log.
 */
#include "scenes/scenes.h"

#include "engine/world.h"
#include "platform/ads/behaviour.h"
#include "platform/support/event_log.h"
#include "scenes/game_layers.h"
#include "scenes/scene_builders.h"

namespace game {

void RegisterScenes(engine::World& world) {
  scenes::NameGameLayers(world);
  world.RegisterScene(SceneName::Privacy, scenes::BuildPrivacy);
  world.RegisterScene(SceneName::Splash, scenes::BuildSplash);
  world.RegisterScene(SceneName::FakeLoading, scenes::BuildFakeLoading);
  world.RegisterScene(SceneName::MainMenu, scenes::BuildMainMenu);
  world.RegisterScene(SceneName::CarSelection, scenes::BuildCarSelection);
  world.RegisterScene(SceneName::ModeSelection, scenes::BuildModeSelection);
  world.RegisterScene(SceneName::LevelSelection, scenes::BuildLevelSelection);
  world.RegisterScene(SceneName::CareerMode, scenes::BuildCareerMode);
  world.RegisterScene(SceneName::StuntMode, scenes::BuildStuntMode);
  world.RegisterScene(SceneName::CityMode, scenes::BuildCityMode);
  world.RegisterScene(SceneName::OpenWorldMode, scenes::BuildOpenWorldMode);
}

std::string ConfigureGame(engine::World& world, const GameConfig& config) {
  RegisterScenes(world);
  std::string error;
  // A refused mode returns early, with the scenes already registered but the event log not yet
  // opened. If no reason was given, a mode "xyz" yields "--ads xyz: not an ads mode".
  if (!ads::Behaviour::Of(world).Apply(config.ads, &error))
    return "--ads " + config.ads + ": " + (error.empty() ? "not an ads mode" : error);
  if (!config.dataDir.empty())
    platform::EventLog::Of(world).OpenFile(config.dataDir / "events.jsonl");
  return {};
}

}  // namespace game
