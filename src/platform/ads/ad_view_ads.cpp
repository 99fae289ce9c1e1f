/*
 * Simulates banner-like ad views, kept in a map by ad unit. Create starts a delayed load, Show and
 * Hide switch visibility, and CheckImpressions reports revenue once a view is both loaded and
 * visible. Loading and showing are independent, so either may come first. Each command is recorded
 * with the SDK before the unit is looked up, so calls on unknown units leave a trace too.
 */
#include "platform/ads/ad_view_ads.h"

#include "platform/ads/mediation.h"

namespace ads {

AdViewAds::AdViewAds(Mediation& sdk, Format format)
    : onRevenuePaid(std::string(ToString(format)) + " revenue paid"),
      sdk_(sdk),
      format_(format),
      name_(ToString(format)) {}

const AdViewAds::View* AdViewAds::Find(const std::string& adUnitId) const {
  auto it = views_.find(adUnitId);
  return it == views_.end() ? nullptr : &it->second;
}

void AdViewAds::Create(const std::string& adUnitId, AdViewPosition position) {
  sdk_.Record(name_ + ".Create", {adUnitId, std::to_string(static_cast<int>(position))});
  View& view = views_[adUnitId];
  // Resets everything a former view of this unit had: it is hidden, unloaded and without placement
  // again.
  view = View{};
  view.position = position;
  // Tells this view's load from an earlier one's. If a unit is created twice before loading, with
  // tokens 1 and 2, the first callback finds 2 and leaves the newer view alone.
  view.token = next_token_++;
  const uint64_t token = view.token;
  // Read now and captured, so a later change of behaviour does not affect a load already under
  // way.
  const Mode mode = sdk_.behaviour().ModeFor(format_, adUnitId);
  sdk_.After(Behaviour::kLoadSeconds, [this, adUnitId, token, mode] {
    auto it = views_.find(adUnitId);
    // The view is looked up afresh because it may have been replaced since. With NoFill it stays
    // unloaded and never pays.
    if (it == views_.end() || it->second.token != token || mode == Mode::NoFill) return;
    it->second.loaded = true;
    it->second.ad = sdk_.MakeInfo(format_, adUnitId);
  });
}

void AdViewAds::SetPlacement(const std::string& adUnitId, const std::string& placement) {
  sdk_.Record(name_ + ".SetPlacement", {adUnitId, placement});
  if (auto it = views_.find(adUnitId); it != views_.end()) it->second.placement = placement;
}

void AdViewAds::Show(const std::string& adUnitId) {
  sdk_.Record(name_ + ".Show", {adUnitId});
  if (auto it = views_.find(adUnitId); it != views_.end()) it->second.visible = true;
}

void AdViewAds::Hide(const std::string& adUnitId) {
  sdk_.Record(name_ + ".Hide", {adUnitId});
  if (auto it = views_.find(adUnitId); it != views_.end()) {
    it->second.visible = false;
    // Lets the next Show pay again. A repeated Show without a Hide leaves the mark set and pays
    // nothing more.
    it->second.paid = false;
  }
}

bool AdViewAds::Exists(const std::string& adUnitId) const {
  return Find(adUnitId) != nullptr;
}

bool AdViewAds::IsVisible(const std::string& adUnitId) const {
  const View* v = Find(adUnitId);
  return v && v->visible;
}

bool AdViewAds::IsLoaded(const std::string& adUnitId) const {
  const View* v = Find(adUnitId);
  return v && v->loaded;
}

AdViewPosition AdViewAds::PositionOf(const std::string& adUnitId) const {
  const View* v = Find(adUnitId);
  // An unknown unit reports the same position a default View has.
  return v ? v->position : AdViewPosition::BottomCenter;
}

std::string AdViewAds::PlacementOf(const std::string& adUnitId) const {
  const View* v = Find(adUnitId);
  return v ? v->placement : std::string();
}

void AdViewAds::CheckImpressions() {
  for (auto& [unit, view] : views_) {
    if (!view.visible || !view.loaded || view.paid) continue;
    // Marked at once, so the following frames skip this view until Hide clears the mark.
    view.paid = true;
    // The placement goes into a copy, taken as it stands at the impression; the stored ad stays as
    // loaded.
    AdInfo ad = view.ad;
    ad.placement = view.placement;
    sdk_.Deliver(onRevenuePaid, unit, ad);
  }
}

}  // namespace ads
