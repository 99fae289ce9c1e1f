/*
 * Holds what the ad formats share: the call record, a timeline for delayed work and the hand-over
 * to the main-thread queue. A format schedules its answer with After, Animate runs it once due,
 * and Deliver queues the resulting event for the handlers.
 */
#include "platform/ads/mediation.h"

#include "engine/world.h"

namespace ads {

namespace {
const char* AdFormatName(Format format) {
  switch (format) {
    case Format::Banner:
      return "BANNER";
    case Format::MRec:
      return "MREC";
    case Format::Interstitial:
      return "INTER";
    case Format::Rewarded:
      return "REWARDED";
    case Format::AppOpen:
      return "APPOPEN";
    // The view formats have no name here. Listing them instead of using a default lets the
    // compiler warn about a new format.
    case Format::BannerView:
    case Format::MRecView:
      break;
  }
  return "";
}
}  // namespace

// The format objects are declared last, so the members they reach through *this are already built.
Mediation::Mediation(engine::World& world)
    : onInitialized("mediation initialised"),
      world_(world),
      behaviour_(Behaviour::Of(world)),
      report_([this](std::string_view event, std::string_view what) {
        // A string_view need not end in a null, hence the copy before c_str().
        world_.ReportFault(nullptr, std::string(event).c_str(), what);
      }),
      interstitial_(*this, Format::Interstitial),
      rewarded_(*this),
      app_open_(*this, Format::AppOpen),
      banner_(*this, Format::Banner),
      mrec_(*this, Format::MRec) {}

void Mediation::Initialize(const std::vector<std::string>& adUnitIds) {
  Record("Initialize", adUnitIds);
  if (initialize_requested_) return;
  // Set at once, while initialized_ waits for the queue, so a second call in between posts
  // nothing.
  initialize_requested_ = true;
  Post([this] {
    initialized_ = true;
    onInitialized.Invoke(report_);
  });
}

bool Mediation::HasUserConsent() const {
  // Record is not const, so const queries write to calls_ directly.
  calls_->Add("HasUserConsent", {}, world_.time().time());
  return user_consent_;
}

std::shared_ptr<const PluginClass> Mediation::FindPluginClass(
    std::string_view fullyQualifiedName) const {
  calls_->Add("FindPluginClass", {std::string(fullyQualifiedName)}, world_.time().time());
  if (fullyQualifiedName != kPluginClassName) return nullptr;
  return std::make_shared<PluginClass>(std::string(fullyQualifiedName), calls_);
}

void Mediation::Animate(engine::World& world) {
  for (auto& work : timeline_.TakeDue(world.time().realtimeSinceStartup())) work();
  banner_.CheckImpressions();
  mrec_.CheckImpressions();
}

void Mediation::Record(std::string name, std::vector<std::string> args) {
  calls_->Add(std::move(name), std::move(args), world_.time().time());
}

void Mediation::After(double seconds, std::function<void()> work) {
  // Must use the same clock as Animate: a 0.5 second load asked for at 10.0 is due at 10.5.
  timeline_.At(world_.time().realtimeSinceStartup() + seconds, std::move(work));
}

AdInfo Mediation::MakeInfo(Format format, const std::string& adUnitId) const {
  return AdInfo{adUnitId, AdFormatName(format), behaviour_.networkName(), "",
                behaviour_.revenueUsd()};
}

// Work from Deliver holds copies of the values but only a reference to the event, so the event
// must outlive the queued work.
void Mediation::Post(std::function<void()> work) {
  world_.mainThread().Post(std::move(work));
}

}  // namespace ads
