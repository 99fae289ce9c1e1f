#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/support/event.h"

namespace ads {

namespace detail {
struct BannerNetCore;
}

// The second ad SDK's sizes and screen positions.
enum class AdSize { Banner, MediumRectangle };
enum class ViewPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A load request; the game sends it empty.
struct AdRequest {};

struct LoadError {
  int code = 0;
  std::string message;
  std::string ToString() const;
};

// Which response filled the view, as the SDK describes it.
struct ResponseInfo {
  std::string responseId;
  std::string adapter;
  std::string ToString() const;
};

// What one paid impression earned.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

inline constexpr int kViewNoFillCode = 3;

// A banner view of the second ad SDK. Its events are raised on the SDK's own thread: a handler
// that touches the game must post itself to the main thread. Every call is safe from any thread,
// including Destroy from inside the view's own handlers; a destroyed view ignores every call and
// raises nothing more. A created view is on screen until hidden; a loaded ad pays on the first
// frame it is on screen and again each time it comes back on screen.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  // Made by BannerNet::CreateView.
  BannerView(std::weak_ptr<detail::BannerNetCore> core, std::string adUnitId, AdSize size,
             ViewPosition position, int serial);

  platform::Event<> onLoaded;
  platform::Event<const LoadError&> onLoadFailed;
  platform::Event<const AdValue&> onPaid;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  void SetPosition(ViewPosition position);
  // Empty until an ad has loaded.
  ResponseInfo GetResponseInfo() const;

  // --- what a person would see ---
  const std::string& adUnitId() const { return ad_unit_id_; }
  AdSize size() const { return size_; }
  ViewPosition position() const;
  bool visible() const;
  bool loaded() const;
  bool destroyed() const;

 private:
  friend struct detail::BannerNetCore;
  void FinishLoad(uint64_t token, bool filled);
  // Called by the SDK once a frame: true when this view makes an impression now.
  bool TakeImpression();
  void Record(const char* call) const;

  std::weak_ptr<detail::BannerNetCore> core_;
  const std::string ad_unit_id_;
  const AdSize size_;
  const int serial_;

  mutable std::mutex mutex_;
  ViewPosition position_;
  bool visible_ = true;
  bool loaded_ = false;
  bool paid_ = false;
  bool destroyed_ = false;
  uint64_t load_token_ = 0;
  ResponseInfo response_;
};

}  // namespace ads
