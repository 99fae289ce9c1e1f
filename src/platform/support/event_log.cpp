#include "platform/support/event_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/log.h"
#include "engine/world.h"

namespace platform {

EventLog::EventLog(engine::World& world) : failures_(world.failures()) {}

bool EventLog::OpenFile(const std::filesystem::path& path) {
  std::lock_guard lock(mutex_);
  engine::OpenedFile opened = engine::OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT);
  file_ = std::move(opened.file);
  path_ = path;
  missed_ = 0;
  if (!file_) {
    failures_.Error("Event log: " + opened.problem +
                    "; events are not recorded in it, only kept "
                    "in memory for this run");
    return false;
  }
  return true;
}

// One whole line or none: a short write (a full disk, a file size limit) is cut back off.
bool EventLog::Append(const std::string& line, int& error) {
  const int fd = file_.get();
  struct stat before {};
  if (fstat(fd, &before) != 0) {
    error = errno;
    return false;
  }
  size_t done = 0;
  while (done < line.size()) {
    const ssize_t n = write(fd, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      if (done > 0 && ftruncate(fd, before.st_size) != 0) {
        // The half line stays; the next reader skips a line it cannot parse.
      }
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

void EventLog::Write(const nlohmann::ordered_json& record) {
  // Texts come from game code and SDKs; a stray byte that is not UTF-8 must not lose the line.
  std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::lock_guard lock(mutex_);
  if (file_) {
    int error = 0;
    if (Append(line + '\n', error)) {
      if (missed_ > 0)
        failures_.Info("Event log: writing \"" + path_.string() + "\" works again; " +
                       std::to_string(missed_) + " event(s) are missing from it");
      missed_ = 0;
    } else if (missed_++ == 0) {
      failures_.Error("Event log: writing \"" + path_.string() + "\" failed (" +
                      engine::ErrorText(error) +
                      "); events are not recorded in it until it works "
                      "again, only kept in memory for this run");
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
