/*
 * Runs promised callbacks on a worker thread in step with the caller's frames. After files work in
 * a timeline under one mutex; Pump takes what is due, hands it over under a second mutex and
 * blocks until Loop clears busy_. Neither mutex is held while callbacks run, so a callback may
 * itself call After.
 */
#include "platform/support/sdk_thread.h"

#include "engine/log.h"

namespace platform {

FaultReporter LogFaults(engine::Logger& log, std::string sdkName) {
  return [&log, sdkName = std::move(sdkName)](std::string_view event, std::string_view what) {
    log.Error("Exception in " + sdkName + " " + std::string(event) + ": " + std::string(what));
  };
}

SdkThread::SdkThread(FaultReporter onFault)
    : on_fault_(std::move(onFault)), thread_([this] { Loop(); }) {}

// Work still in the timeline is dropped, since only Pump hands it over; join waits for a batch
// already running.
SdkThread::~SdkThread() {
  {
    std::lock_guard lock(work_mutex_);
    stopping_ = true;
  }
  work_cv_.notify_all();
  thread_.join();
}

void SdkThread::After(double seconds, std::function<void()> work) {
  std::lock_guard lock(schedule_mutex_);
  timeline_.At(now_ + seconds, std::move(work));
}

double SdkThread::now() const {
  std::lock_guard lock(schedule_mutex_);
  return now_;
}

void SdkThread::Pump(double now) {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(schedule_mutex_);
    now_ = now;
    due = timeline_.TakeDue(now);
  }
  if (due.empty()) return;
  std::unique_lock lock(work_mutex_);
  work_ = std::move(due);
  busy_ = true;
  work_cv_.notify_all();
  work_cv_.wait(lock, [this] { return !busy_; });
}

void SdkThread::Loop() {
  std::unique_lock lock(work_mutex_);
  for (;;) {
    work_cv_.wait(lock, [this] { return busy_ || stopping_; });
    if (stopping_) return;
    std::vector<std::function<void()>> batch = std::move(work_);
    work_.clear();
    lock.unlock();
    for (auto& work : batch) {
      try {
        // Caught per item, so one fault neither ends the process nor keeps the rest of the batch
        // from running.
        work();
      } catch (const std::exception& e) {
        if (on_fault_) on_fault_("SDK thread", e.what());
      } catch (...) {
        if (on_fault_) on_fault_("SDK thread", "unknown exception");
      }
    }
    lock.lock();
    busy_ = false;
    work_cv_.notify_all();
  }
}

}  // namespace platform
