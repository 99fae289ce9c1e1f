#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

// The engine's log. Texts are written as given: no text is ever used as a format string.
// The enabled switch silences every sink except those that asked to see everything (test capture).
class Logger {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text);

  bool enabled() const;
  void set_enabled(bool on);

  // `always` sinks also receive what is written while the log is switched off.
  void AddSink(Sink sink, bool always = false);
  void ClearSinks();

  // Keeps every entry (also those written while switched off) for tests to read.
  void StartCapture();
  std::vector<LogEntry> Captured() const;
  bool Contains(std::string_view fragment) const;
  void ClearCaptured();

 private:
  struct SinkEntry {
    Sink sink;
    bool always;
  };
  mutable std::mutex mutex_;
  bool enabled_ = true;
  bool capturing_ = false;
  std::vector<SinkEntry> sinks_;
  std::vector<LogEntry> captured_;
};

const char* ToString(LogLevel level);

}  // namespace engine
