#pragma once

#include <memory>
#include <optional>

#include "engine/component.h"
#include "engine/routine.h"
#include "platform/analytics/analytics.h"

namespace game {

// Starts the analytics service once its dependencies check out, and switches collection on.
class MyAnalytics : public engine::Component {
 public:
  void Start() override;

  // The SDK's default app; none until the start succeeded. Any thread.
  std::optional<analytics::App> app() const;

 private:
  class Startup;
  engine::Routine StartAnalytics();

  std::shared_ptr<Startup> startup_;
};

}  // namespace game
