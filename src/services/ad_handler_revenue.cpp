// Paid impressions: the mediation SDK's go to analytics and attribution, the second SDK's views'
// to attribution only. Nothing else in the game reads revenue.

#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/world.h"
#include "platform/analytics/analytics.h"
#include "platform/attribution/attribution.h"
#include "services/ad_handler.h"

namespace game {

namespace {

// Attribution ad-type codes.
constexpr int kAppOpenType = 0;
// These codes leave in the record's ad_type exactly as written, so renumbering them to close the
// gaps would file impressions under another format.
constexpr int kRewardedType = 1;
constexpr int kInterstitialType = 3;
constexpr int kBannerType = 5;
constexpr int kMRecType = 10;

// The banner network's own demand, served through the mediation SDK, is reported to analytics at
// half its revenue. Its names are matched exactly as the SDK writes them, trailing blank included.
bool IsHalvedNetwork(std::string_view networkName) {
  // The comparison is case-sensitive and takes whole names: "bannernet" or a name with two
  // trailing blanks does not match and keeps its full revenue.
  return networkName == "NetVendor BannerNet" || networkName == "NetVendor BannerNet " ||
         networkName == "BannerNet";
}

// Builds the record both SDKs' reports share. The caller must already have scaled ecpm to revenue
// per thousand impressions; nothing here converts it. The strings are taken by value so that they
// can be moved into the record.
attribution::AdImpression Impression(std::string adPlatform, std::string mediationPlatform,
                                     std::string adId, int adType, double ecpm) {
  attribution::AdImpression impression;
  impression.ad_platform = std::move(adPlatform);
  impression.mediation_platform = std::move(mediationPlatform);
  impression.ad_id = std::move(adId);
  impression.ad_type = adType;
  impression.ad_ecpm = ecpm;
  // Fixed for both SDKs, so ecpm is read as dollars whichever path it came from.
  impression.currency_type = "USD";
  impression.is_rendered = true;
  return impression;
}

}  // namespace

// The analytics half of a mediation impression. It neither counts nor reports to attribution; the
// AttribSDK handlers below do that for their format. The unit passed with the event is ignored,
// and ad_unit_name comes from adInfo.
void AdHandler::OnAdRevenuePaidEvent(const std::string&, const ads::AdInfo& adInfo) {
  // Only analytics sees the halving. A "BannerNet" impression with revenue 0.004 is logged here as
  // 0.002, while ReportMediationImpression works from the full 0.004 and sends an eCPM of 4.0.
  const double value = IsHalvedNetwork(adInfo.networkName) ? adInfo.revenue * 0.5 : adInfo.revenue;
  analytics::Analytics& analytics = analytics::Analytics::Of(world());
  analytics.LogEvent("impressionCall");
  analytics.LogEvent("ad_impression", {
                                          {"ad_platform", "AdMediator"},
                                          {"ad_source", adInfo.networkName},
                                          {"ad_unit_name", adInfo.adUnitIdentifier},
                                          {"ad_format", adInfo.adFormat},
                                          {"value", value},
                                          {"currency", "USD"},
                                      });
}

// Shares banner_imppCount with secondAttribSDKEvent, so the logged number runs on across the
// banners of both SDKs.
void AdHandler::onBannerAdRevenuePaidEventAttribSDK(const std::string& adUnitId,
                                                    const ads::AdInfo& adInfo) {
  ReportMediationImpression(banner_imppCount, "Banner", kBannerType, adUnitId, adInfo);
}

// Shares MREC_imppCount with BigBannerSecondAttribSDKEvent in the same way.
void AdHandler::onMediumRectangleRevenuePaidEventAttribSDK(const std::string& adUnitId,
                                                           const ads::AdInfo& adInfo) {
  ReportMediationImpression(MREC_imppCount, "Medium Rectangle", kMRecType, adUnitId, adInfo);
}

void AdHandler::onInterstitialRevenuePaidEventAttribSDK(const std::string& adUnitId,
                                                        const ads::AdInfo& adInfo) {
  ReportMediationImpression(interstitial_imppCount, "Interstitial", kInterstitialType, adUnitId,
                            adInfo);
}

void AdHandler::OnRewardedAdRevenuePaidEventAttribSDK(const std::string& adUnitId,
                                                      const ads::AdInfo& adInfo) {
  ReportMediationImpression(rewarded_imppCount, "Rewarded", kRewardedType, adUnitId, adInfo);
}

void AdHandler::OnAppOpenRevenuePaidEventAttribSDK(const std::string& adUnitId,
                                                   const ads::AdInfo& adInfo) {
  ReportMediationImpression(appOpen_imppCount, "AppOpen", kAppOpenType, adUnitId, adInfo);
}

// The second SDK's views send nothing to analytics; this handler and the next go straight to
// attribution.
void AdHandler::secondAttribSDKEvent(const std::string& identifier, const ads::AdValue& adValue) {
  ReportSecondSdkImpression(banner_imppCount, "Banner", kBannerType, identifier, adValue);
}

void AdHandler::BigBannerSecondAttribSDKEvent(const std::string& identifier,
                                              const ads::AdValue& adValue) {
  ReportSecondSdkImpression(MREC_imppCount, "Medium Rectangle", kMRecType, identifier, adValue);
}

// The attribution record's ad_id is the unit the event names, not the one inside adInfo.
void AdHandler::ReportMediationImpression(int& counter, const char* logWord, int adType,
                                          const std::string& adUnitId, const ads::AdInfo& adInfo) {
  // Counting comes first, so the log lines for an impression precede its attribution report. The
  // revenue is for one impression, and the factor 1000 turns it into eCPM: 0.0025 becomes 2.5.
  CountImpression(counter, logWord);
  attribution::Attribution::Of(world()).ReportAdImpression(
      Impression(adInfo.networkName, "MEDIATOR", adUnitId, adType, adInfo.revenue * 1000.0));
}

void AdHandler::ReportSecondSdkImpression(int& counter, const char* logWord, int adType,
                                          const std::string& identifier,
                                          const ads::AdValue& adValue) {
  // valueMicros is in millionths of a currency unit. Dividing by 1,000,000 for the revenue and
  // multiplying by 1000 for the eCPM leaves a division by 1000: 2500 micros give 2.5, the same as
  // a mediation revenue of 0.0025.
  CountImpression(counter, logWord);
  attribution::Attribution::Of(world()).ReportAdImpression(
      Impression("BannerNet", "NetVendor", identifier, adType,
                 static_cast<double>(adValue.valueMicros) / 1000.0));
}

// The counter is the caller's own member, passed by reference, so each format keeps its own
// number.
void AdHandler::CountImpression(int& counter, const char* logWord) {
  // Stops at the largest int, since signed overflow is undefined; from then on the log repeats
  // that number.
  if (counter < std::numeric_limits<int>::max()) ++counter;
  const std::string word(logWord);
  world().log().Info(word + " ad revenue paid");
  // The number follows the word directly, as in "Banner ad record an impression3"; anything that
  // searches the log must expect no blank.
  world().log().Info(word + " ad record an impression" + std::to_string(counter));
}

}  // namespace game
