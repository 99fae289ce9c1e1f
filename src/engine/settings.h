#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/system.h"

namespace engine {

class World;

// The game's settings: web addresses, service keys and ad unit identifiers that are
// configuration, not code. Read from settings.json in the data folder (a flat JSON object of
// strings); a key that is absent reads as the caller's default.
class Settings : public WorldSystem<Settings> {
 public:
  std::string Get(std::string_view key, std::string_view defaultValue = {}) const;
  bool Has(std::string_view key) const;
  void Set(std::string key, std::string value);

  // Reads a settings file; a missing file is no error. Returns an error text, naming the file,
  // for one that is not a JSON object of strings, cannot be read, or is a directory, device or
  // pipe rather than a file (nothing is taken from it then); else empty.
  std::string LoadFile(const std::filesystem::path& file);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
