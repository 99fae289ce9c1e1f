#include "services/my_analytics.h"

#include <mutex>
#include <string>

#include "engine/world.h"

namespace game {

// What the dependency check completes into. The check finishes on the SDK's worker thread, maybe
// after this component's scene has unloaded, so the completion owns this record instead of
// writing into the component, and reaches the SDK and the log through references taken on the
// main thread (both live as long as the SDK's worker).
class MyAnalytics::Startup {
 public:
  Startup(analytics::Analytics& sdk, engine::Logger& log) : sdk_(sdk), log_(log) {}

  void OnDependenciesChecked(analytics::DependencyStatus status) {
    if (status != analytics::DependencyStatus::Available) {
      log_.Error("Could not resolve all analytics dependencies: " +
                 std::to_string(static_cast<int>(status)));
      return;
    }
    {
      std::lock_guard lock(mutex_);
      app_ = sdk_.DefaultApp();
    }
    log_.Info("Analytics started");
    sdk_.SetCollectionEnabled(true);
  }

  std::optional<analytics::App> app() const {
    std::lock_guard lock(mutex_);
    return app_;
  }

 private:
  analytics::Analytics& sdk_;
  engine::Logger& log_;
  mutable std::mutex mutex_;
  std::optional<analytics::App> app_;
};

void MyAnalytics::Start() {
  StartCoroutine(StartAnalytics());
}

engine::Routine MyAnalytics::StartAnalytics() {
  analytics::Analytics& sdk = analytics::Analytics::Of(world());
  startup_ = std::make_shared<Startup>(sdk, world().log());
  sdk.CheckAndFixDependencies([startup = startup_](analytics::DependencyStatus status) {
    startup->OnDependenciesChecked(status);
  });
  co_return;
}

std::optional<analytics::App> MyAnalytics::app() const {
  return startup_ ? startup_->app() : std::nullopt;
}

}  // namespace game
