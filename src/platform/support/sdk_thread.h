#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/support/event.h"
#include "platform/support/timeline.h"

namespace engine {
class Logger;
}

namespace platform {

// Writes a fault of an SDK callback to the world's log as an error, naming the SDK.
FaultReporter LogFaults(engine::Logger& log, std::string sdkName);

// The thread of its own that an SDK calls back on. Work is promised from any thread for a moment
// of the real clock and handed over by the SDK's frame hook, which waits until the thread has run
// it: callbacks really run off the main thread, yet a run on the injected clock is the same every
// time, and whatever they post to the main thread is there for the next frame.
class SdkThread {
 public:
  explicit SdkThread(FaultReporter onFault);
  ~SdkThread();
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  // Any thread. Counted from the real time of the last frame hook.
  void After(double seconds, std::function<void()> work);
  // Main thread, once a frame: runs on the SDK thread everything due by `now`, and returns when
  // it has run.
  void Pump(double now);
  double now() const;

  std::thread::id id() const { return thread_.get_id(); }

 private:
  void Loop();

  FaultReporter on_fault_;

  mutable std::mutex schedule_mutex_;
  Timeline timeline_;
  double now_ = 0.0;

  std::mutex work_mutex_;
  std::condition_variable work_cv_;
  std::vector<std::function<void()>> work_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once everything above exists
};

}  // namespace platform
