/*
 * Runs the load, visibility and payment state of one banner view behind a single mutex. LoadAd
 * settles the outcome at once and queues FinishLoad on the SDK thread; TakeImpression later turns
 * a loaded, visible view into one payment. The core is locked anew for each use, so once it is
 * gone calls are no longer recorded and loads do nothing.
 */
#include "platform/ads/banner_view.h"

#include "platform/ads/banner_net_core.h"

namespace ads {

std::string LoadError::ToString() const {
  return "Code " + std::to_string(code) + ": " + message;
}

std::string ResponseInfo::ToString() const {
  if (responseId.empty()) return "{}";
  return "{ResponseId: " + responseId + ", Adapter: " + adapter + "}";
}

BannerView::BannerView(std::weak_ptr<detail::BannerNetCore> core, std::string adUnitId, AdSize size,
                       ViewPosition position, int serial)
    : onLoaded("view loaded"),
      onLoadFailed("view load failed"),
      onPaid("view paid"),
      core_(std::move(core)),
      ad_unit_id_(std::move(adUnitId)),
      size_(size),
      serial_(serial),
      position_(position) {}

void BannerView::Record(const char* call) const {
  if (auto core = core_.lock()) core->calls.Add(std::string("view.") + call, {ad_unit_id_});
}

void BannerView::LoadAd(const AdRequest& /*request*/) {
  Record("LoadAd");
  auto core = core_.lock();
  if (!core) return;
  uint64_t token;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    // Marks older loads as stale: two LoadAd calls within the load time get tokens 1 and 2, and
    // FinishLoad drops 1, so one event is raised.
    token = ++load_token_;
    loaded_ = false;
    paid_ = false;
  }
  const Format format = size_ == AdSize::Banner ? Format::BannerView : Format::MRecView;
  // The mode is read now, so a change while the load is waiting does not affect it. NoReward
  // counts as a fill here.
  const bool filled = core->behaviour.ModeFor(format, ad_unit_id_) != Mode::NoFill;
  // Holding a shared_ptr keeps the view alive until the work has run; shared_from_this needs a
  // view that a shared_ptr already owns.
  core->thread.After(Behaviour::kLoadSeconds, [self = shared_from_this(), token, filled] {
    self->FinishLoad(token, filled);
  });
}

void BannerView::FinishLoad(uint64_t token, bool filled) {
  auto core = core_.lock();
  if (!core) return;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_ || token != load_token_) return;
    loaded_ = filled;
    // Written only on a fill, so after a failed reload the previous response is still returned.
    // Serial 2 with token 3 gives "standin-2-3".
    if (filled)
      response_ = {"standin-" + std::to_string(serial_) + "-" + std::to_string(token), "BannerNet"};
  }
  // Raised after the lock is released: mutex_ is not recursive, and a handler may call LoadAd or
  // Destroy on this view.
  if (filled)
    onLoaded.Invoke(core->report);
  else
    onLoadFailed.Invoke(core->report, LoadError{kViewNoFillCode, "No fill."});
}

bool BannerView::TakeImpression() {
  std::lock_guard lock(mutex_);
  if (destroyed_ || !visible_ || !loaded_ || paid_) return false;
  paid_ = true;
  return true;
}

void BannerView::Show() {
  Record("Show");
  std::lock_guard lock(mutex_);
  if (!destroyed_) visible_ = true;
}

void BannerView::Hide() {
  Record("Hide");
  std::lock_guard lock(mutex_);
  visible_ = false;
  // Lets the same loaded ad pay again after the next Show. Show itself leaves paid_ alone, so
  // showing a view that is already visible earns nothing extra.
  paid_ = false;
}

void BannerView::Destroy() {
  Record("Destroy");
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    destroyed_ = true;
    visible_ = false;
    loaded_ = false;
  }
  // Lets go of the game's handlers; a delivery under way finishes with its own copy of them.
  onLoaded.Clear();
  onLoadFailed.Clear();
  onPaid.Clear();
}

void BannerView::SetPosition(ViewPosition position) {
  Record("SetPosition");
  std::lock_guard lock(mutex_);
  if (!destroyed_) position_ = position;
}

ResponseInfo BannerView::GetResponseInfo() const {
  std::lock_guard lock(mutex_);
  return response_;
}

ViewPosition BannerView::position() const {
  std::lock_guard lock(mutex_);
  return position_;
}

bool BannerView::visible() const {
  std::lock_guard lock(mutex_);
  return visible_;
}

bool BannerView::loaded() const {
  std::lock_guard lock(mutex_);
  return loaded_;
}

bool BannerView::destroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

}  // namespace ads
