#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/regular_file.h"
#include "engine/system.h"

namespace engine {
class Logger;
class World;
}  // namespace engine

namespace platform {

// events.jsonl: what the analytics and attribution stand-ins were told, one JSON object a line.
// Every line is kept in memory for the run (tests and the program's event commands read it) and,
// once a file is opened, appended to it as well. A line that cannot be written whole is taken
// back out, so the file never holds half a line. Thread-safe.
class EventLog : public engine::WorldSystem<EventLog> {
 public:
  // The world's failure channel hears of a file that cannot be opened or written.
  explicit EventLog(engine::World& world);

  // Appends every later line to `path` too. False, with a failure line, when it cannot be
  // opened or is not a regular file (a directory, a device).
  bool OpenFile(const std::filesystem::path& path);
  void Write(const nlohmann::ordered_json& record);

  std::vector<std::string> Lines() const;
  std::vector<nlohmann::ordered_json> Records() const;

 private:
  bool Append(const std::string& line, int& error);

  engine::Logger& failures_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  engine::FileHandle file_;
  std::filesystem::path path_;
  // Lines that missed the file since writing it last failed; the failure is said once a spell.
  size_t missed_ = 0;
};

}  // namespace platform
