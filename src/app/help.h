#pragma once

#include <string>
#include <vector>

namespace app {

// What `help` tells beyond the commands: the names a script may use.
struct HelpContext {
  std::vector<std::string> scenes;     // registered scene names
  std::vector<std::string> adFormats;  // the formats `ads` takes overrides for
  std::vector<std::string> adModes;
};

// Every command, every condition, the scene names and the ad formats and modes.
std::string HelpText(const HelpContext& context);
// One command or condition explained; an unknown topic lists the known ones.
std::string HelpFor(const std::string& topic, const HelpContext& context, bool& known);

// The topics `help` has a page for, in the order it lists them.
std::vector<std::string> HelpCommands();
std::vector<std::string> HelpConditions();

}  // namespace app
