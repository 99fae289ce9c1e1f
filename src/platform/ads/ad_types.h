#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ads {

// The ad kinds the stand-ins serve: the mediation SDK's five, then the second SDK's two view sizes.
enum class Format { Banner, MRec, Interstitial, Rewarded, AppOpen, BannerView, MRecView };

// "banner", "mrec", "interstitial", "rewarded", "appopen", "bannerview", "mrecview".
const char* ToString(Format format);
bool ParseFormat(std::string_view text, Format* out);
// Every format's name, in the order above.
std::vector<std::string> FormatNames();

// Where the mediation SDK places a banner or a medium rectangle on the screen.
enum class AdViewPosition {
  TopLeft,
  TopCenter,
  TopRight,
  CenterLeft,
  Centered,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};
using BannerPosition = AdViewPosition;

// What the mediation SDK tells about one ad with its events.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"
  std::string networkName;
  std::string placement;
  double revenue = 0.0;  // US dollars for this impression
};

struct ErrorInfo {
  int code = 0;
  std::string message;
};

struct Reward {
  std::string label;
  int amount = 0;
};

// Mediation SDK error codes.
inline constexpr int kNoFillCode = 204;
inline constexpr int kAdNotReadyCode = -24;
inline constexpr int kAdAlreadyShowingCode = -23;

}  // namespace ads
