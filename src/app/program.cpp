#include "app/program.h"

#include <filesystem>
#include <string>

#include "app/command.h"
#include "app/interpreter.h"
#include "app/live_game.h"
#include "app/machine_clock.h"
#include "app/printable_text.h"
#include "engine/device.h"
#include "engine/prefs_sqlite.h"
#include "engine/settings.h"
#include "engine/world.h"
#include "scenes/scenes.h"

namespace app {

namespace {

// Game log lines go to the error stream while the log is switched on, so that a transcript on
// standard output holds only what a player sees. Failures that lose or may lose data go there
// too, however the game's log is switched.
void ConnectLog(engine::World& world, std::ostream& err) {
  world.log().AddSink([&err](const engine::LogEntry& e) {
    err << "[" << engine::ToString(e.level) << "] " << Printable(e.text) << "\n";
  });
  world.failures().AddSink([&err](const engine::LogEntry& e) {
    err << "truckgame: " << Printable(e.text) << "\n" << std::flush;
  });
}

// A web address the game opens is shown, since there is no browser to open it in.
void ReportOpenedAddresses(engine::World& world, std::ostream& out, size_t& seen) {
  const auto& urls = engine::Device::Of(world).openedURLs();
  for (; seen < urls.size(); ++seen) out << "opened web address " << Printable(urls[seen]) << "\n";
}

}  // namespace

int RunGame(const Options& options, std::istream& in, bool interactive, std::ostream& out,
            std::ostream& err) {
  engine::World world;
  world.random().Seed(options.seed);
  world.set_frameDuration(1.0 / options.fps);
  ConnectLog(world, err);
  SetFromMachine(engine::Device::Of(world).clock());
  engine::Device::Of(world).set_systemMemorySize(options.memoryMB);

  const std::filesystem::path dataDir = ResolveDataDir(options);
  if (auto refusal = engine::OpenPrefs(world, dataDir)) {
    err << "truckgame: " << Printable(*refusal) << "\n";
    return kFailed;
  }
  if (auto problem = engine::Settings::Of(world).LoadFile(dataDir / "settings.json");
      !problem.empty())
    err << "truckgame: " << Printable(problem) << "\n";
  if (auto problem = game::ConfigureGame(world, {dataDir, options.ads}); !problem.empty()) {
    err << "truckgame: " << Printable(problem) << "\n";
    return kUnparsable;
  }

  LiveGame game(world);
  Interpreter interpreter(world, game, out);
  world.LoadScene(game::SceneName::First);
  // One frame builds the first scene, the next runs its starts: then it stands as a player sees it.
  world.StepFrames(2);
  size_t urlsSeen = 0;

  std::string line;
  int lineNumber = 0;
  int result = kOk;
  if (interactive) out << "truckgame: type help for the commands\n> " << std::flush;
  // No frame runs while the program waits for a line, so no frame would commit what the last
  // command changed: it is committed before the wait, however long the player takes.
  const auto nextLine = [&] {
    engine::Prefs::Of(world).Commit();
    return static_cast<bool>(std::getline(in, line));
  };
  while (!interpreter.quitRequested() && !world.quitting() && nextLine()) {
    ++lineNumber;
    ParseResult parsed = ParseLine(line);
    std::string error;
    if (!parsed.error.empty()) {
      error = parsed.error;
      if (!interactive) {
        out << "line " << lineNumber << ": " << Printable(error) << "\n";
        result = kUnparsable;
        break;
      }
    } else if (parsed.command) {
      if (options.echo) out << "> " << Printable(line) << "\n";
      error = interpreter.Execute(*parsed.command);
      ReportOpenedAddresses(world, out, urlsSeen);
      if (!error.empty() && !interactive) {
        out << "line " << lineNumber << ": " << Printable(error) << "\n";
        result = kFailed;
        break;
      }
    }
    if (interactive) {
      if (!error.empty()) out << "error: " << Printable(error) << "\n";
      if (!interpreter.quitRequested()) out << "> " << std::flush;
    }
  }
  // The game's own Exit ends the run as a phone closes the app; a player is told, and so is a
  // script author whose remaining lines are not run.
  if (world.quitting() && !interpreter.quitRequested()) {
    out << "the game has quit";
    while (!interactive && std::getline(in, line)) {
      ++lineNumber;
      const ParseResult rest = ParseLine(line);
      if (rest.command || !rest.error.empty()) {
        out << "; the script's lines from " << lineNumber << " on were not run";
        break;
      }
    }
    out << "\n";
  }
  if (!world.quitting()) world.Quit();
  // Changes the quit's save could not write are lost (the store says so as it closes): the run
  // did not keep what it was asked to.
  if (engine::Prefs::Of(world).backend().unsavedChanges() > 0 && result == kOk) result = kFailed;
  out << std::flush;
  return result;
}

}  // namespace app
