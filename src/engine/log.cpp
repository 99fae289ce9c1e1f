/*
 * Turns each text into an entry, keeps it while capturing, and hands it to the sinks in the order
 * they were added. One mutex guards the switch, the sinks and the captured entries.
 */
#include "engine/log.h"

namespace engine {

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Logger::Write(LogLevel level, std::string_view text) {
  LogEntry entry{level, std::string(text)};
  // Copies of the sinks, so one that clears the list during the calls neither disturbs the loop
  // nor stops the rest from getting this entry.
  std::vector<SinkEntry> sinks;
  {
    std::lock_guard lock(mutex_);
    if (capturing_) captured_.push_back(entry);
    for (const auto& s : sinks_)
      if (enabled_ || s.always) sinks.push_back(s);
  }
  // Sinks run outside the lock so that a sink may log or switch the log off itself.
  for (const auto& s : sinks) s.sink(entry);
}

bool Logger::enabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}

void Logger::set_enabled(bool on) {
  std::lock_guard lock(mutex_);
  enabled_ = on;
}

void Logger::AddSink(Sink sink, bool always) {
  std::lock_guard lock(mutex_);
  sinks_.push_back({std::move(sink), always});
}

void Logger::ClearSinks() {
  std::lock_guard lock(mutex_);
  sinks_.clear();
}

void Logger::StartCapture() {
  std::lock_guard lock(mutex_);
  capturing_ = true;
}

// Returns a copy, which the caller can read without the lock while other threads go on writing.
std::vector<LogEntry> Logger::Captured() const {
  std::lock_guard lock(mutex_);
  return captured_;
}

// Searches captured entries only, so it finds nothing written before StartCapture.
bool Logger::Contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& e : captured_)
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Logger::ClearCaptured() {
  std::lock_guard lock(mutex_);
  captured_.clear();
}

}  // namespace engine
