#pragma once

#include <ostream>
#include <string>

#include "app/command.h"
#include "app/game_access.h"

namespace engine {
class World;
}

namespace app {

// Carries out the commands of a play script on one running game.
class Interpreter {
 public:
  static constexpr double kDefaultUntilTimeout = 30.0;

  Interpreter(engine::World& world, GameAccess& game, std::ostream& out);

  // Runs one command; returns an error text, empty on success.
  std::string Execute(const Command& command);
  bool quitRequested() const { return quit_; }

 private:
  std::string Check(const Condition& condition, bool& holds);
  std::string Pointer(const std::string& name, bool down);
  std::string FindActive(const std::string& name, engine::GameObject*& out);
  void PrintPrefs(const std::string& prefix);

  engine::World& world_;
  GameAccess& game_;
  std::ostream& out_;
  bool quit_ = false;
};

}  // namespace app
