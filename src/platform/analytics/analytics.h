#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/system.h"
#include "platform/support/call_record.h"
#include "platform/support/sdk_thread.h"

namespace engine {
class World;
}

namespace platform {
class EventLog;
}

namespace analytics {

// One named value of an event: a text or a number.
struct Parameter {
  Parameter(std::string parameterName, std::string text)
      : name(std::move(parameterName)), value(std::move(text)) {}
  Parameter(std::string parameterName, const char* text)
      : name(std::move(parameterName)), value(std::string(text)) {}
  Parameter(std::string parameterName, double number)
      : name(std::move(parameterName)), value(number) {}

  std::string name;
  std::variant<std::string, double> value;
};

struct LoggedEvent {
  std::string name;
  std::vector<Parameter> parameters;
};

// The answer of the dependency check: 0 means the service can run, anything else is a failure.
enum class DependencyStatus : int {
  Available = 0,
  Disabled = 1,
  Invalid = 2,
  Missing = 3,
  UpdateRequired = 4,
  Other = 5
};

// The SDK's default app object.
struct App {
  std::string name;
};

// The analytics SDK. Events go to the event log (events.jsonl) while collection is on, which it
// is unless switched off. The dependency check completes on a worker thread of the SDK, at the
// earliest on the next frame. Every call is thread-safe; take the reference on the main thread
// and hand it to the worker, since looking it up reaches into the world.
class Analytics : public engine::WorldSystem<Analytics> {
 public:
  explicit Analytics(engine::World& world);
  ~Analytics() override;

  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
  void CheckAndFixDependencies(std::function<void(DependencyStatus status)> onDone);
  App DefaultApp() const;
  void SetCollectionEnabled(bool enabled);

  // --- for tests and the program ---
  void set_dependencyStatus(DependencyStatus status);
  // How long a dependency check takes, in real seconds; 0 (the default) answers in the next frame
  // hook.
  void set_dependencyCheckSeconds(double seconds);
  bool collectionEnabled() const;
  // Every event collected in this run, in order.
  std::vector<LoggedEvent> events() const;
  bool Logged(const std::string& name) const;
  const platform::CallRecord& calls() const { return calls_; }
  std::thread::id workerThreadId() const { return thread_.id(); }

  void Animate(engine::World& world) override;

 private:
  platform::EventLog& log_;
  mutable platform::CallRecord calls_;
  mutable std::mutex mutex_;
  bool collection_enabled_ = true;
  DependencyStatus dependency_status_ = DependencyStatus::Available;
  double dependency_check_seconds_ = 0.0;
  std::vector<LoggedEvent> events_;
  platform::SdkThread thread_;  // last: joined first
};

}  // namespace analytics
