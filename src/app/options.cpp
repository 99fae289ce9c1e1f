/*
 * Turns the command line into an Options value and works out where the game's data is stored.
 * Parsing goes from left to right and stops at the first bad argument with an error text and no
 * options. When an option is repeated, the later value replaces the earlier one.
 */
#include "app/options.h"

#include <cstdint>
#include <cstdlib>

#include "app/number.h"

namespace app {

namespace {
// On failure out keeps its old value.
bool ParseInt(const std::string& s, long long min, long long max, long long& out) {
  const auto value = ParseWholeNumber(s, min, max);
  if (value) out = *value;
  return value.has_value();
}
}  // namespace

const char* UsageText() {
  return "usage: truckgame [--data DIR] [--script FILE|-] [--ads fill|nofill|noreward]\n"
         "                 [--seed N] [--fps N] [--memory MB] [--echo]\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the loop does not read it again as an option. Whatever comes
    // next is taken, even if it starts with "--".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--data") {
      if (!value(v)) return std::nullopt;
      o.dataDir = v;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--ads") {
      if (!value(o.ads)) return std::nullopt;
    } else if (a == "--seed") {
      if (!value(v) || !ParseInt(v, 0, INT64_MAX, n)) {
        // Keeps the "needs a value" text when the value was missing. This depends on the caller
        // passing in an empty error string.
        if (error.empty()) error = "--seed takes a whole number";
        return std::nullopt;
      }
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--fps") {
      if (!value(v) || !ParseInt(v, 1, 1000, n)) {
        if (error.empty()) error = "--fps takes a whole number from 1 to 1000";
        return std::nullopt;
      }
      o.fps = static_cast<int>(n);
    } else if (a == "--memory") {
      if (!value(v) || !ParseInt(v, 1, 1000000, n)) {
        if (error.empty()) error = "--memory takes a whole number of megabytes from 1 to 1000000";
        return std::nullopt;
      }
      o.memoryMB = static_cast<int>(n);
    } else if (a == "--echo") {
      o.echo = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      error = "unknown argument \"" + a + "\"";
      return std::nullopt;
    }
  }
  return o;
}

// The first match wins: --data, then XDG_DATA_HOME, then HOME, then the current directory. A
// variable set to an empty string counts as unset.
std::filesystem::path ResolveDataDir(const Options& options) {
  if (!options.dataDir.empty()) return options.dataDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "truckgame";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "truckgame";
  return std::filesystem::current_path() / "truckgame-data";
}

}  // namespace app
