#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/ads/behaviour.h"
#include "platform/support/event.h"

namespace ads {

class Mediation;

// Interstitials, rewarded videos or app-open ads of the mediation SDK: one ad per unit at a time.
// A load answers after Behaviour::kLoadSeconds of real time; a shown ad is displayed and pays its
// revenue on the next frame and closes after Behaviour::kShowSeconds. A show without a ready ad,
// or while another full-screen ad is on screen, fails to display.
class FullscreenAds {
 public:
  virtual ~FullscreenAds() = default;
  FullscreenAds(const FullscreenAds&) = delete;
  FullscreenAds& operator=(const FullscreenAds&) = delete;

  platform::Event<const std::string&, const AdInfo&> onLoaded;
  platform::Event<const std::string&, const ErrorInfo&> onLoadFailed;
  platform::Event<const std::string&, const AdInfo&> onDisplayed;
  platform::Event<const std::string&, const ErrorInfo&, const AdInfo&> onDisplayFailed;
  platform::Event<const std::string&, const AdInfo&> onHidden;
  platform::Event<const std::string&, const AdInfo&> onRevenuePaid;

  // A load while the unit is loading or holds a ready ad is recorded and otherwise ignored.
  void Load(const std::string& adUnitId);
  bool IsReady(const std::string& adUnitId) const;
  void Show(const std::string& adUnitId, const std::string& placement = {},
            const std::string& customData = {});

  Format format() const { return format_; }
  // Whether a load of this unit is on its way.
  bool IsLoading(const std::string& adUnitId) const;

 protected:
  friend class Mediation;
  FullscreenAds(Mediation& sdk, Format format);
  // Last moment of a shown ad, before its hidden event.
  virtual void Closing(const std::string& /*adUnitId*/, const AdInfo& /*ad*/, Mode /*mode*/) {}
  Mediation& sdk() { return sdk_; }

 private:
  enum class State { Empty, Loading, Ready };
  struct Slot {
    State state = State::Empty;
    uint64_t token = 0;
    AdInfo ad;
  };
  const Slot* Find(const std::string& adUnitId) const;

  Mediation& sdk_;
  Format format_;
  std::string name_;
  std::map<std::string, Slot, std::less<>> slots_;
};

// Rewarded videos: a video pays its reward as it closes, unless the behaviour is `noreward`.
class RewardedAds : public FullscreenAds {
 public:
  platform::Event<const std::string&, const Reward&, const AdInfo&> onReceivedReward;

 private:
  friend class Mediation;
  explicit RewardedAds(Mediation& sdk);
  void Closing(const std::string& adUnitId, const AdInfo& ad, Mode mode) override;
};

}  // namespace ads
