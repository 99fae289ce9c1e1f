/*
 * Builds a small UI tree whose object names and texts hold control bytes and one byte that is not
 * valid UTF-8, prints it with PrintScreen, and checks that each such byte comes out as a visible
 * escape.
 */
#include "app/screen_view.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/widgets.h"
#include "engine/world.h"

namespace {

// Names and texts on screen come from players and stores: each object stays on its own line.
TEST(ScreenView, ShownTextsAndNamesArePrintedEscaped) {
  engine::World world;
  {
    engine::World::BuildScope scope(world);
    auto panel = world.CreateGameObject("Panel\x1b]0;title\x07");
    world.CreateGameObject("Name", &panel->transform())
        ->AddComponent<engine::Text>()
        ->set_text("Bob\nEve\x1b[31m");
    world.CreateGameObject("Field", &panel->transform())
        ->AddComponent<engine::InputField>()
        ->set_text("a\tb\xff");
  }
  world.Frame(0.0);
  std::ostringstream out;
  app::PrintScreen(world, out);
  EXPECT_NE(out.str().find("Panel\\e]0;title\\x07\n"), std::string::npos) << out.str();
  // The two-space indent marks a child of the panel, and the quotes belong to the printed text,
  // not to the stored one.
  EXPECT_NE(out.str().find("  Name: text \"Bob\\nEve\\e[31m\"\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("  Field: field \"a\\tb\\xff\"\n"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find('\x1b'), std::string::npos);
}

}  // namespace
