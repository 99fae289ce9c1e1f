/*
 * Keeps a small state machine per ad unit: Load takes a slot from Empty to Loading, a timed answer
 * makes it Ready or Empty again, and Show empties a Ready slot. Waits run through Mediation::After
 * and events go out through Mediation::Deliver. The ad_on_screen_ flag lives in Mediation, so the
 * full-screen formats block one another. RewardedAds reuses this flow and adds its reward in
 * Closing.
 */
#include "platform/ads/fullscreen_ads.h"

#include "platform/ads/mediation.h"

namespace ads {

FullscreenAds::FullscreenAds(Mediation& sdk, Format format)
    : onLoaded(std::string(ToString(format)) + " loaded"),
      onLoadFailed(std::string(ToString(format)) + " load failed"),
      onDisplayed(std::string(ToString(format)) + " displayed"),
      onDisplayFailed(std::string(ToString(format)) + " failed to display"),
      onHidden(std::string(ToString(format)) + " hidden"),
      onRevenuePaid(std::string(ToString(format)) + " revenue paid"),
      sdk_(sdk),
      format_(format),
      name_(ToString(format)) {}

// Never creates a slot, unlike the operator[] in Load and Show, so queries leave slots_ unchanged.
const FullscreenAds::Slot* FullscreenAds::Find(const std::string& adUnitId) const {
  auto it = slots_.find(adUnitId);
  return it == slots_.end() ? nullptr : &it->second;
}

bool FullscreenAds::IsReady(const std::string& adUnitId) const {
  const Slot* slot = Find(adUnitId);
  return slot && slot->state == State::Ready;
}

bool FullscreenAds::IsLoading(const std::string& adUnitId) const {
  const Slot* slot = Find(adUnitId);
  return slot && slot->state == State::Loading;
}

void FullscreenAds::Load(const std::string& adUnitId) {
  sdk_.Record(name_ + ".Load", {adUnitId});
  Slot& slot = slots_[adUnitId];
  if (slot.state != State::Empty) return;
  slot.state = State::Loading;
  const uint64_t token = ++slot.token;
  // Fixed at the request, so a later change of behaviour does not alter this load.
  const Mode mode = sdk_.behaviour().ModeFor(format_, adUnitId);
  sdk_.After(Behaviour::kLoadSeconds, [this, adUnitId, token, mode] {
    Slot& s = slots_[adUnitId];
    if (s.token != token || s.state != State::Loading) return;
    if (mode == Mode::NoFill) {
      s.state = State::Empty;
      sdk_.Deliver(onLoadFailed, adUnitId, ErrorInfo{kNoFillCode, "No fill"});
      return;
    }
    // Set before onLoaded is queued, so IsReady can be true before the handler has run.
    s.state = State::Ready;
    s.ad = sdk_.MakeInfo(format_, adUnitId);
    sdk_.Deliver(onLoaded, adUnitId, s.ad);
  });
}

void FullscreenAds::Show(const std::string& adUnitId, const std::string& placement,
                         const std::string& customData) {
  sdk_.Record(name_ + ".Show", {adUnitId, placement, customData});
  Slot& slot = slots_[adUnitId];
  AdInfo ad = slot.state == State::Ready ? slot.ad : sdk_.MakeInfo(format_, adUnitId);
  ad.placement = placement;
  // Checked before the screen, so an unready unit reports "not ready" even while another ad is
  // showing. The check below it leaves a ready ad in its slot for a later Show.
  if (slot.state != State::Ready) {
    sdk_.Deliver(onDisplayFailed, adUnitId, ErrorInfo{kAdNotReadyCode, "Ad not ready"}, ad);
    return;
  }
  if (sdk_.ad_on_screen_) {
    sdk_.Deliver(onDisplayFailed, adUnitId,
                 ErrorInfo{kAdAlreadyShowingCode, "Another ad is on screen"}, ad);
    return;
  }
  // Emptied as the show starts, so the next ad can load while this one is on screen.
  slot.state = State::Empty;
  sdk_.ad_on_screen_ = true;
  const Mode mode = sdk_.behaviour().ModeFor(format_, adUnitId);
  sdk_.Deliver(onDisplayed, adUnitId, ad);
  sdk_.Deliver(onRevenuePaid, adUnitId, ad);
  sdk_.After(Behaviour::kShowSeconds, [this, adUnitId, ad, mode] {
    // Cleared before onHidden is delivered, so its handler can show another ad straight away.
    sdk_.ad_on_screen_ = false;
    // Runs before onHidden is queued, so a reward reaches the game ahead of the hidden event.
    Closing(adUnitId, ad, mode);
    sdk_.Deliver(onHidden, adUnitId, ad);
  });
}

RewardedAds::RewardedAds(Mediation& sdk)
    : FullscreenAds(sdk, Format::Rewarded), onReceivedReward("rewarded reward received") {}

void RewardedAds::Closing(const std::string& adUnitId, const AdInfo& ad, Mode mode) {
  // The mode was read when the show began. Only NoReward withholds the reward; NoFill set after
  // the load still pays it.
  if (mode == Mode::NoReward) return;
  sdk().Deliver(onReceivedReward, adUnitId, Reward{"reward", 1}, ad);
}

}  // namespace ads
