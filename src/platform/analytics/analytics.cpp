/*
 * Collects events in memory and in the event log, and answers dependency checks on the SDK's own
 * thread. One mutex guards the settings and the collected events; it is released before log writes
 * and callbacks. Animate passes real time to the thread, which times the checks.
 */
#include "platform/analytics/analytics.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "platform/support/event_log.h"

namespace analytics {

Analytics::Analytics(engine::World& world)
    : log_(platform::EventLog::Of(world)),
      thread_(platform::LogFaults(world.log(), "analytics SDK")) {}

Analytics::~Analytics() = default;

void Analytics::LogEvent(const std::string& name) {
  LogEvent(name, {});
}

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  // Recorded even while collection is off; only the event itself is dropped.
  calls_.Add("LogEvent", {name});
  {
    std::lock_guard lock(mutex_);
    if (!collection_enabled_) return;
    events_.push_back({name, parameters});
  }
  nlohmann::ordered_json record;
  record["sdk"] = "analytics";
  record["event"] = name;
  // Starts as an object so that an event without parameters writes {} and not null. A "start"
  // event with level 3 gives "params":{"level":3.0}; for a repeated name the last value wins,
  // though events_ keeps both.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const Parameter& p : parameters)
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  record["params"] = std::move(params);
  log_.Write(record);
}

void Analytics::CheckAndFixDependencies(std::function<void(DependencyStatus status)> onDone) {
  calls_.Add("CheckAndFixDependencies");
  double seconds;
  {
    std::lock_guard lock(mutex_);
    seconds = dependency_check_seconds_;
  }
  thread_.After(seconds, [this, onDone = std::move(onDone)] {
    DependencyStatus status;
    {
      std::lock_guard lock(mutex_);
      // Read when the check completes, so a status set during the wait counts, whereas the delay
      // was fixed at the request. The copy lets onDone run unlocked and call back into this
      // object.
      status = dependency_status_;
    }
    if (onDone) onDone(status);
  });
}

App Analytics::DefaultApp() const {
  calls_.Add("DefaultApp");
  return App{"[DEFAULT]"};
}

void Analytics::SetCollectionEnabled(bool enabled) {
  calls_.Add("SetCollectionEnabled", {enabled ? "true" : "false"});
  std::lock_guard lock(mutex_);
  // Events collected earlier stay in events_ when this is switched off.
  collection_enabled_ = enabled;
}

void Analytics::set_dependencyStatus(DependencyStatus status) {
  std::lock_guard lock(mutex_);
  dependency_status_ = status;
}

void Analytics::set_dependencyCheckSeconds(double seconds) {
  std::lock_guard lock(mutex_);
  dependency_check_seconds_ = seconds;
}

bool Analytics::collectionEnabled() const {
  std::lock_guard lock(mutex_);
  return collection_enabled_;
}

std::vector<LoggedEvent> Analytics::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

bool Analytics::Logged(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return std::any_of(events_.begin(), events_.end(),
                     [&](const LoggedEvent& e) { return e.name == name; });
}

void Analytics::Animate(engine::World& world) {
  thread_.Pump(world.time().realtimeSinceStartup());
}

}  // namespace analytics
