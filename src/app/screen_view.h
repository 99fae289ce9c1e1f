#pragma once

#include <ostream>

namespace engine {
class World;
}

namespace app {

// Prints the screen as a person would see it: the scene, time scale and listener volume, then
// every shown object that carries a widget (or holds one below it), indented by depth, in
// hierarchy order.
void PrintScreen(engine::World& world, std::ostream& out);

}  // namespace app
