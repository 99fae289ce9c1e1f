#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/system.h"

namespace engine {
class Logger;
class World;
}  // namespace engine

namespace platform {

// events.jsonl: what the analytics and attribution stand-ins were told, one JSON object a line.
// Every line is kept in memory for the run (tests and the program's event commands read it) and,
// once a file is opened, appended to it as well. Thread-safe.
class EventLog : public engine::System {
 public:
  explicit EventLog(engine::Logger& log);

  static EventLog& Of(engine::World& world);

  // Appends every later line to `path` too. False, with an error line, when it cannot be opened.
  bool OpenFile(const std::filesystem::path& path);
  void Write(const nlohmann::ordered_json& record);

  std::vector<std::string> Lines() const;
  std::vector<nlohmann::ordered_json> Records() const;

 private:
  engine::Logger& log_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  std::ofstream file_;
  std::filesystem::path path_;
  bool write_failed_ = false;
};

}  // namespace platform
