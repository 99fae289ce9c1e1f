// Which banner and which medium rectangle are on screen. The second SDK's views are preferred;
// the mediation SDK's units stand in once the second SDK's lists are used up.

#include <memory>
#include <string>

#include "engine/world.h"
#include "platform/ads/mediation.h"
#include "services/ad_handler.h"

namespace game {

engine::Static<bool> AdHandler::isSmallBannerLoadedFirst{false};
engine::Static<bool> AdHandler::isSmallBannerLoadedSecond{false};
engine::Static<bool> AdHandler::isMediumBannerLoaded{false};
engine::Static<LoadingStatus> AdHandler::smallBannerleftStatus{LoadingStatus::NotLoaded};
engine::Static<LoadingStatus> AdHandler::smallBanneRightstatus{LoadingStatus::NotLoaded};
engine::Static<LoadingStatus> AdHandler::mediumBannerStatus{LoadingStatus::NotLoaded};

namespace {

// The placement the mediation banner and medium rectangle carry in the SDK's reports.
constexpr const char* kPlacement = "«placement»";

void HideIfPresent(const std::shared_ptr<ads::BannerView>& view) {
  if (view) view->Hide();
}

void PutOnScreen(ads::BannerView& view, ads::ViewPosition position) {
  view.Show();
  view.SetPosition(position);
}

}  // namespace

// --- the mediation SDK's units, made once that SDK is initialised; the SDK loads them itself ---

void AdHandler::InitializeBannerAds() {
  ads::AdViewAds& banner = ads::Mediation::Of(world()).banner();
  const std::string& unit = mediationID->bannerAdUnitId;
  banner.Create(unit, bannerPosition);
  banner.SetPlacement(unit, kPlacement);
  banner.onRevenuePaid.Add(engine::Bind(*this, &AdHandler::OnAdRevenuePaidEvent));
  banner.onRevenuePaid.Add(engine::Bind(*this, &AdHandler::onBannerAdRevenuePaidEventAttribSDK));
  banner.Hide(unit);
}

// Left on screen: the first screen that wants no medium rectangle takes it down.
void AdHandler::InitializeMRecAds() {
  ads::AdViewAds& mrec = ads::Mediation::Of(world()).mrec();
  const std::string& unit = mediationID->mrecAdUnitId;
  mrec.Create(unit, MediumRectanglePosition);
  mrec.SetPlacement(unit, kPlacement);
  mrec.onRevenuePaid.Add(engine::Bind(*this, &AdHandler::OnAdRevenuePaidEvent));
  mrec.onRevenuePaid.Add(
      engine::Bind(*this, &AdHandler::onMediumRectangleRevenuePaidEventAttribSDK));
}

// --- what screens call ---

void AdHandler::showingBanner() {
  ads::AdViewAds& banner = ads::Mediation::Of(world()).banner();
  if (banner1Failed && banner2Failed) {
    banner.Show(mediationID->bannerAdUnitId);
    secondBannerAD = false;
    HideIfPresent(SmallBanner_L1);
    HideIfPresent(SmallBanner_R2);
    return;
  }
  // While a medium rectangle is up it has the left banner's place.
  if (!mediumBannerShow) Show_SmallBanner1();
  Show_SmallBanner2();
  secondBannerAD = true;
  banner.Hide(mediationID->bannerAdUnitId);
}

void AdHandler::hidingBanner() {
  Hide_SmallBanner1Event();
  Hide_SmallBanner2Event();
  ads::Mediation::Of(world()).banner().Hide(mediationID->bannerAdUnitId);
}

void AdHandler::showingMRECBanner() {
  ads::AdViewAds& mrec = ads::Mediation::Of(world()).mrec();
  mediumBannerShow = true;
  if (!bigBannerFailed) {
    ShowMediumBanner();
    mrec.Hide(mediationID->mrecAdUnitId);
  } else {
    mrec.Show(mediationID->mrecAdUnitId);
    HideIfPresent(MediumBannerView);
  }
  if (secondBannerAD) HideIfPresent(SmallBanner_L1);
}

// Screens call showingBanner first, which leaves the left small banner away while the medium
// rectangle is still wanted; this gives it back.
void AdHandler::hidingMRECBanner() {
  mediumBannerShow = false;
  HideIfPresent(MediumBannerView);
  ads::Mediation::Of(world()).mrec().Hide(mediationID->mrecAdUnitId);
  if (secondBannerAD) Show_SmallBanner1();
}

// --- the second SDK's views on screen ---
// A view shows whatever its load status. Each is hidden and shown again, which the SDK counts as
// coming back on screen.

void AdHandler::Show_SmallBanner1() {
  if (!isSecondInitialized || !SmallBanner_L1) return;
  Hide_SmallBanner1Event();
  PutOnScreen(*SmallBanner_L1, banner1);
}

void AdHandler::Show_SmallBanner2() {
  if (!isSecondInitialized || !SmallBanner_R2) return;
  world().log().Info("Showing  Right banner view.");
  Hide_SmallBanner2Event();
  PutOnScreen(*SmallBanner_R2, banner2);
}

void AdHandler::ShowMediumBanner() {
  if (!isSecondInitialized || !MediumBannerView) return;
  MediumBannerView->Hide();
  PutOnScreen(*MediumBannerView, mediumBannerPosition);
}

void AdHandler::Hide_SmallBanner1Event() {
  if (!SmallBanner_L1) return;
  SmallBanner_L1->Hide();
  world().log().Info("Hide Left banner.");
}

void AdHandler::Hide_SmallBanner2Event() {
  if (!SmallBanner_R2) return;
  SmallBanner_R2->Hide();
  world().log().Info("Hide  Right banner view.");
}

void AdHandler::HideMediumBannerEvent() {
  HideIfPresent(MediumBannerView);
}

bool AdHandler::IsSmallFirstBannerReady() const {
  return isSmallBannerLoadedFirst;
}

bool AdHandler::IsSecondBannerReady() const {
  return isSmallBannerLoadedSecond;
}

bool AdHandler::IsMediumBannerReady() const {
  return isMediumBannerLoaded;
}

}  // namespace game
