#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/ads/ad_types.h"
#include "platform/support/event.h"

namespace ads {

class Mediation;

// The mediation SDK's banners or medium rectangles. A view is created hidden, as such SDKs
// create them, and loads by itself (Behaviour::kLoadSeconds); it is on screen from a Show until a
// Hide. A loaded ad makes an impression, and pays its revenue, on the first frame it is on
// screen and again each time it comes back on screen.
class AdViewAds {
 public:
  AdViewAds(const AdViewAds&) = delete;
  AdViewAds& operator=(const AdViewAds&) = delete;

  platform::Event<const std::string&, const AdInfo&> onRevenuePaid;

  // Creating a unit again replaces its view.
  void Create(const std::string& adUnitId, AdViewPosition position);
  void SetPlacement(const std::string& adUnitId, const std::string& placement);
  void Show(const std::string& adUnitId);
  void Hide(const std::string& adUnitId);

  // What a person would see; calls on a unit never created are recorded and ignored.
  bool Exists(const std::string& adUnitId) const;
  bool IsVisible(const std::string& adUnitId) const;
  bool IsLoaded(const std::string& adUnitId) const;
  AdViewPosition PositionOf(const std::string& adUnitId) const;
  std::string PlacementOf(const std::string& adUnitId) const;

  Format format() const { return format_; }

 private:
  friend class Mediation;
  AdViewAds(Mediation& sdk, Format format);
  // Every frame: a loaded ad on screen for the first time makes its impression.
  void CheckImpressions();

  struct View {
    AdViewPosition position = AdViewPosition::BottomCenter;
    std::string placement;
    bool visible = false;
    bool loaded = false;
    bool paid = false;
    uint64_t token = 0;
    AdInfo ad;
  };
  const View* Find(const std::string& adUnitId) const;

  Mediation& sdk_;
  Format format_;
  std::string name_;
  std::map<std::string, View, std::less<>> views_;
  uint64_t next_token_ = 1;
};

}  // namespace ads
