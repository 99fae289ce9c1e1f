#pragma once

#include <ostream>
#include <string>

#include "app/command.h"
#include "app/game_access.h"
#include "app/screen_names.h"
#include "engine/math.h"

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
  std::string WaitFor(const Command& command);
  std::string Touch(const Command& command);
  enum class PointerAction { Down, Up, Drag };
  // One pointer event on every live component of `object`; `delta` is the pointer's movement
  // in screen pixels, for a drag.
  void Pointer(engine::GameObject& object, PointerAction action,
               engine::Vector2 delta = engine::Vector2(0.0f));
  void PrintPrefs(const std::string& prefix);
  void PrintNewEvents();
  std::string Help(const std::string& topic);

  engine::World& world_;
  GameAccess& game_;
  std::ostream& out_;
  size_t events_seen_ = 0;
  bool quit_ = false;
};

}  // namespace app
