#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/log.h"
#include "platform/ads/behaviour.h"
#include "platform/support/call_record.h"
#include "platform/support/event.h"
#include "platform/support/sdk_thread.h"

namespace ads {

class BannerView;

namespace detail {

// What the second SDK and its views share. Views hold it weakly: a view that outlives its world
// goes quiet instead of reaching a dead SDK.
struct BannerNetCore {
  BannerNetCore(engine::Logger& log, Behaviour& behaviour);

  // Once a frame, on the main thread: impressions, then everything due, on the SDK thread.
  void Pump(double now);

  engine::Logger& log;
  Behaviour& behaviour;
  platform::FaultReporter report;
  platform::CallRecord calls;
  std::atomic<bool> initialized{false};

  std::mutex mutex;  // guards views and next_serial
  std::vector<std::weak_ptr<BannerView>> views;
  int next_serial = 1;

  platform::SdkThread thread;  // last: joined first
};

}  // namespace detail
}  // namespace ads
