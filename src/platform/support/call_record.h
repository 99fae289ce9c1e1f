#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One request a stand-in received.
struct Call {
  std::string name;
  std::vector<std::string> args;
  double time = 0.0;  // scaled game time, where the SDK knows it (main-thread SDKs only)
};

// What a stand-in was asked, in order, for tests and the program to read. Thread-safe.
class CallRecord {
 public:
  void Add(std::string name, std::vector<std::string> args = {}, double time = 0.0);
  std::vector<Call> All() const;
  std::vector<Call> Named(std::string_view name) const;
  int Count(std::string_view name) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};

}  // namespace platform
