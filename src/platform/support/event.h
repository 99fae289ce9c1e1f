#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Told when a subscriber throws: the event's name and the exception's text.
using FaultReporter = std::function<void(std::string_view event, std::string_view what)>;

// An SDK event: subscribers run in the order they were added. The SDK decides on which thread it
// invokes; adding and removing is safe from any thread, and a subscriber added while the event
// is being delivered hears only the next delivery.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  explicit Event(std::string name) : name_(std::move(name)) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Returns an id for Remove.
  int Add(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.push_back({next_id_, std::move(handler)});
    return next_id_++;
  }
  void Remove(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    handlers_.clear();
  }
  size_t size() const {
    std::lock_guard lock(mutex_);
    return handlers_.size();
  }
  const std::string& name() const { return name_; }

  // One subscriber that throws does not keep the others from hearing the event.
  template <class... Values>
  void Invoke(const FaultReporter& report, const Values&... values) const {
    std::vector<Entry> snapshot;
    {
      std::lock_guard lock(mutex_);
      snapshot = handlers_;
    }
    for (const Entry& e : snapshot) {
      try {
        if (e.handler) e.handler(values...);
      } catch (const std::exception& ex) {
        if (report) report(name_, ex.what());
      } catch (...) {
        if (report) report(name_, "unknown exception");
      }
    }
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::string name_;
  mutable std::mutex mutex_;
  std::vector<Entry> handlers_;
  int next_id_ = 1;
};

}  // namespace platform
