/*
 * Simulates a second ad SDK whose callbacks run on a thread of its own. BannerNet records calls
 * and creates views, while the shared core holds the view list, the callback thread and the
 * settings. Each frame Animate pumps the core, which collects the views that made an impression
 * and queues their paid events on that thread.
 */
#include "platform/ads/banner_net.h"

#include "engine/world.h"
#include "platform/ads/banner_net_core.h"

namespace ads {

namespace detail {

BannerNetCore::BannerNetCore(engine::Logger& logger, Behaviour& behaviourOfWorld)
    : log(logger),
      behaviour(behaviourOfWorld),
      report(platform::LogFaults(logger, "second ad SDK")),
      thread(report) {}

void BannerNetCore::Pump(double now) {
  std::vector<std::shared_ptr<BannerView>> paying;
  {
    // The lock covers only the pass over the list; queuing and pumping happen after it is
    // released.
    std::lock_guard lock(mutex);
    // The list holds weak references, so views their owners have dropped are removed here.
    std::erase_if(views, [](const std::weak_ptr<BannerView>& v) { return v.expired(); });
    for (const auto& weak : views)
      if (auto view = weak.lock(); view && view->TakeImpression()) paying.push_back(view);
  }
  const AdValue value{behaviour.viewValueMicros(), "USD"};
  for (auto& view : paying) {
    // The captured pointer keeps the view alive until the callback runs. It may be destroyed in
    // the meantime, hence the check inside rather than here.
    thread.After(0.0, [this, view, value] {
      if (!view->destroyed()) view->onPaid.Invoke(report, value);
    });
  }
  thread.Pump(now);
}

}  // namespace detail

BannerNet::BannerNet(engine::World& world)
    : core_(std::make_shared<detail::BannerNetCore>(world.log(), Behaviour::Of(world))) {}

BannerNet::~BannerNet() = default;

void BannerNet::Initialize(std::function<void()> onComplete) {
  core_->calls.Add("Initialize");
  // A plain pointer, because the core owns the thread that holds this callback; a shared one would
  // make the core keep itself alive while it waits.
  detail::BannerNetCore* core = core_.get();
  core_->thread.After(0.0, [core, onComplete = std::move(onComplete)] {
    // Set first, so onComplete already sees the SDK as initialized.
    core->initialized = true;
    if (onComplete) onComplete();
  });
}

std::shared_ptr<BannerView> BannerNet::CreateView(const std::string& adUnitId, AdSize size,
                                                  ViewPosition position) {
  core_->calls.Add("CreateView", {adUnitId, size == AdSize::Banner ? "banner" : "mrec"});
  // Guards both the serial number and the list, which Pump reads under the same mutex.
  std::lock_guard lock(core_->mutex);
  auto view = std::make_shared<BannerView>(core_, adUnitId, size, position, core_->next_serial++);
  core_->views.push_back(view);
  return view;
}

const platform::CallRecord& BannerNet::calls() const {
  return core_->calls;
}

bool BannerNet::initialized() const {
  return core_->initialized;
}

std::thread::id BannerNet::callbackThreadId() const {
  return core_->thread.id();
}

void BannerNet::Animate(engine::World& world) {
  core_->Pump(world.time().realtimeSinceStartup());
}

}  // namespace ads
