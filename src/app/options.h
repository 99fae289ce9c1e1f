#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The program's command line.
struct Options {
  std::filesystem::path dataDir;  // empty: the default folder
  std::string script;             // empty: the terminal; "-": standard input
  std::string ads = "fill";
  uint64_t seed = 1;
  int fps = 60;
  int memoryMB = 4096;  // what the phone reports as its memory
  bool echo = false;
  bool help = false;
};

// Parses argv; on a bad argument returns nullopt and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

// --data DIR, else $XDG_DATA_HOME/truckgame, else ~/.local/share/truckgame.
std::filesystem::path ResolveDataDir(const Options& options);

}  // namespace app
