#include "platform/support/event_log.h"

#include "engine/log.h"
#include "engine/world.h"

namespace platform {

EventLog::EventLog(engine::Logger& log) : log_(log) {}

EventLog& EventLog::Of(engine::World& world) {
  if (EventLog* e = world.GetSystem<EventLog>()) return *e;
  return world.AddSystem<EventLog>(world.failures());
}

bool EventLog::OpenFile(const std::filesystem::path& path) {
  std::lock_guard lock(mutex_);
  file_.close();
  file_.clear();
  file_.open(path, std::ios::app);
  path_ = path;
  write_failed_ = false;
  if (!file_) {
    log_.Error("Event log: cannot open " + path.string() + "; events are kept in memory only");
    return false;
  }
  return true;
}

void EventLog::Write(const nlohmann::ordered_json& record) {
  // Texts come from game code and SDKs; a stray byte that is not UTF-8 must not lose the line.
  std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::lock_guard lock(mutex_);
  if (file_.is_open()) {
    file_ << line << '\n';
    file_.flush();
    if (!file_ && !write_failed_) {
      write_failed_ = true;
      log_.Error("Event log: writing " + path_.string() + " failed; events are kept in memory");
    }
  }
  lines_.push_back(std::move(line));
}

std::vector<std::string> EventLog::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<nlohmann::ordered_json> EventLog::Records() const {
  std::vector<nlohmann::ordered_json> out;
  for (const std::string& line : Lines()) out.push_back(nlohmann::ordered_json::parse(line));
  return out;
}

}  // namespace platform
