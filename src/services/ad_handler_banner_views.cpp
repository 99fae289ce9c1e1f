// The second ad SDK's three views: each is made for one identifier of its list and, when its load
// fails, made again at once for the next one, until one fills or the list is used up.

#include <functional>
#include <string>

#include "engine/bind.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/ads/banner_net.h"
#include "services/ad_handler.h"

namespace game {

namespace {

// How the three views differ, apart from their members. A missing text is no log line.
struct SecondViewKind {
  ads::AdSize size = ads::AdSize::Banner;
  const char* destroyLog = nullptr;
  const char* createLog = nullptr;
  const char* loadLog = nullptr;
  const char* loadedLog = nullptr;
  const char* failedLog = nullptr;
  engine::LogLevel failedLevel = engine::LogLevel::Info;
  // The medium rectangle counts as failed from its first failure on, until a load fills; the
  // small banners only once their list is used up.
  bool failedAtEveryFailure = false;
  void (AdHandler::*paid)(const ads::AdValue&) = nullptr;
};

const SecondViewKind kLeft{
    .size = ads::AdSize::Banner,
    .destroyLog = "Destroying banner ad.",
    .loadLog = "Load Left banner.",
    .loadedLog = "Left Banner view loaded an ad with response : ",
    .failedLog = "Left Banner view failed to load an ad with error : ",
    .paid = &AdHandler::onSecondBanner1AdRevenuePaidEventBothAnalyticsAttrib};

const SecondViewKind kRight{
    .size = ads::AdSize::Banner,
    .destroyLog = "Destroying banner ad.",
    .createLog = "Create  Load banner view.",
    .loadLog = "Load  Right banner view.",
    .loadedLog = "Right Banner view loaded an ad with response : ",
    .failedLog = "Right Banner view failed to load an ad with error : ",
    .failedLevel = engine::LogLevel::Error,
    .paid = &AdHandler::onSecondBanner2AdRevenuePaidEventBothAnalyticsAttrib};

const SecondViewKind kMedium{
    .size = ads::AdSize::MediumRectangle,
    .failedAtEveryFailure = true,
    .paid = &AdHandler::onSecondBigBannerAdRevenuePaidEventBothAnalyticsAttrib};

bool NetworkReachable(engine::World& world) {
  const engine::NetworkReachability r = engine::Device::Of(world).internetReachability();
  return r == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
         r == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace

// One view's members, so that the three views share one load chain.
struct AdHandler::SecondViewSlot {
  const std::vector<std::string>& ids;
  int& index;
  std::shared_ptr<ads::BannerView>& view;
  bool& loaded;
  LoadingStatus& status;
  bool& failed;
  ads::ViewPosition position;
  const SecondViewKind& kind;

  bool HasIdentifierAtIndex() const {
    return index >= 0 && static_cast<size_t>(index) < ids.size();
  }
  // Events are taken only from the view this slot holds now: whatever a replaced view still had
  // on its way is dropped, so a view is never used again once it has been destroyed.
  bool Holds(const std::weak_ptr<ads::BannerView>& from) const {
    return view && view == from.lock();
  }
};

AdHandler::SecondViewSlot AdHandler::Slot(SecondView which) {
  switch (which) {
    case SecondView::Left:
      return {.ids = SmallBanner_1,
              .index = SmallBanner_L1_Index,
              .view = SmallBanner_L1,
              .loaded = isSmallBannerLoadedFirst,
              .status = smallBannerleftStatus,
              .failed = banner1Failed,
              .position = banner1,
              .kind = kLeft};
    case SecondView::Right:
      return {.ids = SmallBanner_2,
              .index = SmallBanner_R2_Index,
              .view = SmallBanner_R2,
              .loaded = isSmallBannerLoadedSecond,
              .status = smallBanneRightstatus,
              .failed = banner2Failed,
              .position = banner2,
              .kind = kRight};
    case SecondView::Medium:
      break;
  }
  return {.ids = MediumBanner,
          .index = MedianBanner_index,
          .view = MediumBannerView,
          .loaded = isMediumBannerLoaded,
          .status = mediumBannerStatus,
          .failed = bigBannerFailed,
          .position = mediumBannerPosition,
          .kind = kMedium};
}

void AdHandler::OnSecondSdkInitialized() {
  isSecondInitialized = true;
  Load_SmallBanner1();
  Load_SmallBanner2();
  LoadMediumBanner();
  world().log().Info("Second ad SDK initialized.");
}

void AdHandler::Load_SmallBanner1() {
  LoadSecondView(SecondView::Left);
}
void AdHandler::Load_SmallBanner2() {
  LoadSecondView(SecondView::Right);
}
void AdHandler::LoadMediumBanner() {
  LoadSecondView(SecondView::Medium);
}
void AdHandler::CreateSmallBanner1() {
  CreateSecondView(SecondView::Left);
}
void AdHandler::CreateSmallBanner2() {
  CreateSecondView(SecondView::Right);
}
void AdHandler::CreateMediumBanner() {
  CreateSecondView(SecondView::Medium);
}
void AdHandler::DestroySmallBanner1() {
  DestroySecondView(SecondView::Left);
}
void AdHandler::DestroySmallBanner2() {
  DestroySecondView(SecondView::Right);
}
void AdHandler::DestroyMediumBanner() {
  DestroySecondView(SecondView::Medium);
}
void AdHandler::BindSmallBanner1() {
  BindSecondView(SecondView::Left);
}
void AdHandler::BindSmallBanner2() {
  BindSecondView(SecondView::Right);
}
void AdHandler::BindMediumBannerEvents() {
  BindSecondView(SecondView::Medium);
}

void AdHandler::LoadSecondView(SecondView which) {
  const SecondViewSlot slot = Slot(which);
  if (slot.loaded || slot.status == LoadingStatus::Loading || slot.status == LoadingStatus::Loaded)
    return;
  // A list with nothing (left) to try is as used up as one that failed to its end, so the
  // mediation units stand in for this view.
  if (!slot.HasIdentifierAtIndex()) {
    slot.failed = true;
    slot.index = 0;
    return;
  }
  if (!NetworkReachable(world())) return;
  CreateSecondView(which);
  slot.view->LoadAd(ads::AdRequest{});
  slot.view->Hide();
  if (slot.kind.loadLog) world().log().Info(slot.kind.loadLog);
}

void AdHandler::CreateSecondView(SecondView which) {
  const SecondViewSlot slot = Slot(which);
  if (!slot.HasIdentifierAtIndex()) return;
  DestroySecondView(which);
  if (slot.kind.createLog) world().log().Info(slot.kind.createLog);
  slot.view = ads::BannerNet::Of(world()).CreateView(slot.ids[static_cast<size_t>(slot.index)],
                                                     slot.kind.size, slot.position);
  BindSecondView(which);
}

void AdHandler::DestroySecondView(SecondView which) {
  const SecondViewSlot slot = Slot(which);
  if (!slot.view) return;
  if (slot.kind.destroyLog) world().log().Info(slot.kind.destroyLog);
  slot.view->Destroy();
  slot.view.reset();
}

// The SDK raises these on its own thread; each is brought to the main thread before it reads or
// changes anything of ours.
void AdHandler::BindSecondView(SecondView which) {
  const SecondViewSlot slot = Slot(which);
  if (!slot.view) return;
  const std::weak_ptr<ads::BannerView> from = slot.view;
  slot.view->onLoaded.Add(
      engine::BindOnMainThread(*this, [this, which, from] { OnSecondViewLoaded(which, from); }));
  slot.view->onLoadFailed.Add(engine::BindOnMainThread(
      *this,
      [this, which, from](const ads::LoadError& e) { OnSecondViewLoadFailed(which, from, e); }));
  slot.view->onPaid.Add(engine::BindOnMainThread(
      *this, [this, which, from](const ads::AdValue& v) { OnSecondViewPaid(which, from, v); }));
}

void AdHandler::OnSecondViewLoaded(SecondView which, const std::weak_ptr<ads::BannerView>& from) {
  const SecondViewSlot slot = Slot(which);
  if (!slot.Holds(from)) return;
  if (slot.kind.loadedLog)
    world().log().Info(slot.kind.loadedLog + slot.view->GetResponseInfo().ToString());
  slot.failed = false;
  slot.status = LoadingStatus::Loaded;
  slot.loaded = true;
}

void AdHandler::OnSecondViewLoadFailed(SecondView which, const std::weak_ptr<ads::BannerView>& from,
                                       const ads::LoadError& error) {
  const SecondViewSlot slot = Slot(which);
  if (!slot.Holds(from)) return;
  if (slot.kind.failedLog)
    world().log().Write(slot.kind.failedLevel, slot.kind.failedLog + error.ToString());
  slot.status = LoadingStatus::NoInventory;
  slot.loaded = false;
  if (slot.kind.failedAtEveryFailure) slot.failed = true;
  if (slot.index >= 0 && static_cast<size_t>(slot.index) + 1 < slot.ids.size()) {
    ++slot.index;
    // This destroys the view that failed; nothing after it may use that view.
    LoadSecondView(which);
    return;
  }
  slot.failed = true;
  slot.index = 0;
}

void AdHandler::OnSecondViewPaid(SecondView which, const std::weak_ptr<ads::BannerView>& from,
                                 const ads::AdValue& value) {
  const SecondViewSlot slot = Slot(which);
  if (!slot.Holds(from)) return;
  (this->*slot.kind.paid)(value);
}

}  // namespace game
