#pragma once

#include <string>

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace app {

// What a command wants of the object it names. When the name is missing, the message lists the
// shown objects that could serve instead.
enum class Use { Tap, Type, Slide, Press, Look };

// The one shown object a command names, or the message a player reads when there is none: the
// name is missing (with what can be used on this screen, or the names nearest to it), hidden
// (with the hidden object above it), or carried by several shown objects (with the paths that
// tell them apart). The same words serve the terminal and a script.
struct Found {
  engine::GameObject* object = nullptr;
  std::string error;
  bool ambiguous = false;
};
Found FindOnScreen(const engine::World& world, const std::string& nameOrPath, Use use);

}  // namespace app
