#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/static.h"
#include "engine/ui/text.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/banner_view.h"
#include "platform/ads/plugin_class.h"
#include "services/ad_unit_id.h"
#include "services/loading_status.h"
#include "services/reward_user_delegate.h"

namespace game {

// Every ad of the game goes through this one persistent component: it starts both ad SDKs, asks
// for the mediation SDK's consent prompt, keeps one interstitial, one rewarded video and one
// app-open ad loading, and shows an app-open ad whenever the player comes back to the game
// without having just watched an ad the game asked for.
class AdHandler : public engine::Component {
 public:
  AdHandler();

  // The surviving handler; a later copy destroys itself.
  static engine::StaticRef<AdHandler> Instance;

  ads::BannerPosition bannerPosition = ads::BannerPosition::BottomCenter;
  ads::AdViewPosition MediumRectanglePosition = ads::AdViewPosition::BottomCenter;
  // Set by the scene; on waking, mediationID becomes the same record.
  std::shared_ptr<AdUnitId> SceneAd_ID = std::make_shared<AdUnitId>();
  // What every call to the mediation SDK reads.
  std::shared_ptr<AdUnitId> mediationID = std::make_shared<AdUnitId>();
  // An interstitial or rewarded video of our own request is on screen: the next return from the
  // background shows no app-open ad.
  bool AdShowing = false;
  // The mediation SDK's native plug-in class (named by AdSettings), missing when no such class
  // exists. Only the consent prompt uses it.
  static engine::Static<std::shared_ptr<const ads::PluginClass>> pluginClass;
  int retryAttempt = 0;
  int Reward_retryAttempt = 0;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool pauseStatus) override;

  void LoadInterstitial();
  // Shows a ready interstitial; without one nothing happens at all.
  void ShowInterstitial();
  void LoadRewardedAd();
  void LoadAppOpen();
  void showAppOpen_IfReady();
  void ShowAppOpen();

  // Mediation SDK events.
  void OnInterstitialLoadedEvent(const std::string& adUnitId, const ads::AdInfo& adInfo);
  void OnInterstitialLoadFailedEvent(const std::string& adUnitId, const ads::ErrorInfo& errorInfo);
  void OnInterstitialHiddenEvent(const std::string& adUnitId, const ads::AdInfo& adInfo);
  void OnInterstitialAdFailedToDisplayEvent(const std::string& adUnitId,
                                            const ads::ErrorInfo& errorInfo,
                                            const ads::AdInfo& adInfo);
  void OnRewardedAdLoadedEvent(const std::string& adUnitId, const ads::AdInfo& adInfo);
  void OnRewardedAdLoadFailedEvent(const std::string& adUnitId, const ads::ErrorInfo& errorInfo);
  void OnRewardedAdHiddenEvent(const std::string& adUnitId, const ads::AdInfo& adInfo);
  void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId,
                                        const ads::ErrorInfo& errorInfo, const ads::AdInfo& adInfo);
  void OnAppOpenDismissedEvent(const std::string& adUnitId, const ads::AdInfo& adInfo);
  void OnAppOpenAdDisplayed(const std::string& adUnitId, const ads::AdInfo& adInfo);
  void OnAppOpenAdClosed(const std::string& adUnitId, const ads::AdInfo& adInfo);

 private:
  void OnSdkInitializedEvent();
  void ShowConsentDialog();
  void RetryLater(int& attempts, const std::string& method);
  static void ResolvePluginClass(engine::World& world);

  // ---------------------------------------------------------------------------------------------
  // Rewarded videos behind the question panel.
 public:
  using RewardUserDelegate = game::RewardUserDelegate;

  // Scene-set: the question panel, whose Yes and No buttons call YesButton and NoButton, and its
  // question text. Both live under the handler's own object, so they outlive scene loads with it.
  engine::Ref<engine::GameObject> RewardCheckPanel;
  engine::Ref<engine::Text> RewardPanelDescription;
  // The reward of the panel now open; a new panel request replaces it.
  RewardUserDelegate del;
  // The reward of the video last shown; the SDK's reward event runs it.
  static engine::Static<RewardUserDelegate> NotifyReward;

  // Freezes play and asks `description` with Yes and No; Yes plays a rewarded video, and its
  // reward runs `rewardAfterAd`, which grants the reward and closes the panel with AfterReward or
  // AfterRewardBigBannerContinue.
  void ShowRewardedVideoWithPanel(RewardUserDelegate rewardAfterAd, const std::string& description);
  void YesButton();
  void NoButton();
  // Shows a ready rewarded video whose reward runs `_delegate`; without one nothing happens.
  void ShowRewardedAd(RewardUserDelegate _delegate);
  // Close the panel and resume play; the first also takes the medium rectangle down.
  void AfterReward();
  void AfterRewardBigBannerContinue();
  // A rewarded video without the panel, for binding in scene data.
  void WatchReward();
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const ads::Reward& reward,
                                       const ads::AdInfo& adInfo);

 private:
  void rewardDone();
  void LogPanelEvent(const char* name);

  // ---------------------------------------------------------------------------------------------
  // Ad revenue reports.
 public:
  // Paid impressions per format since start, for the attribution log lines. The banner count
  // takes both SDKs' banners, the MREC count both SDKs' medium rectangles.
  int banner_imppCount = 0;
  int rewarded_imppCount = 0;
  int appOpen_imppCount = 0;
  int interstitial_imppCount = 0;
  int MREC_imppCount = 0;

  // Mediation SDK revenue: the analytics report of every format, then each format's attribution
  // report.
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const ads::AdInfo& adInfo);
  void onBannerAdRevenuePaidEventAttribSDK(const std::string& adUnitId, const ads::AdInfo& adInfo);
  void onMediumRectangleRevenuePaidEventAttribSDK(const std::string& adUnitId,
                                                  const ads::AdInfo& adInfo);
  void onInterstitialRevenuePaidEventAttribSDK(const std::string& adUnitId,
                                               const ads::AdInfo& adInfo);
  void OnRewardedAdRevenuePaidEventAttribSDK(const std::string& adUnitId,
                                             const ads::AdInfo& adInfo);
  void OnAppOpenRevenuePaidEventAttribSDK(const std::string& adUnitId, const ads::AdInfo& adInfo);
  // Second SDK revenue, attribution only: a small banner view's and the MREC view's paid
  // impression, `identifier` being the view's ad unit.
  void secondAttribSDKEvent(const std::string& identifier, const ads::AdValue& adValue);
  void BigBannerSecondAttribSDKEvent(const std::string& identifier, const ads::AdValue& adValue);

 private:
  void ReportMediationImpression(int& counter, const char* logWord, int adType,
                                 const std::string& adUnitId, const ads::AdInfo& adInfo);
  void ReportSecondSdkImpression(int& counter, const char* logWord, int adType,
                                 const std::string& identifier, const ads::AdValue& adValue);
  void CountImpression(int& counter, const char* logWord);
  // ======== Banners and medium rectangles ========
  // Two sources for each: the mediation SDK's banner and medium rectangle, and the second SDK's
  // left and right small banners and its medium rectangle view. The second SDK's views are
  // preferred: the mediation banner stands in once both small-banner lists are used up, the
  // mediation rectangle while the second SDK's rectangle keeps failing.
 public:
  // The last showingBanner chose the second SDK's small banners.
  bool secondBannerAD = false;
  // A medium rectangle is wanted on screen; the left small banner gives it its place.
  bool mediumBannerShow = false;
  // The second SDK's ad unit identifiers, tried in order when a load fails; set by the scene.
  std::vector<std::string> SmallBanner_1;
  std::vector<std::string> SmallBanner_2;
  std::vector<std::string> MediumBanner;
  ads::ViewPosition banner1 = ads::ViewPosition::BottomLeft;
  ads::ViewPosition banner2 = ads::ViewPosition::BottomRight;
  ads::ViewPosition mediumBannerPosition = ads::ViewPosition::Center;
  // Each view and the index of the identifier it was made for.
  std::shared_ptr<ads::BannerView> SmallBanner_L1;
  int SmallBanner_L1_Index = 0;
  std::shared_ptr<ads::BannerView> SmallBanner_R2;
  int SmallBanner_R2_Index = 0;
  std::shared_ptr<ads::BannerView> MediumBannerView;
  int MedianBanner_index = 0;
  bool isSecondInitialized = false;
  static engine::Static<bool> isSmallBannerLoadedFirst;
  static engine::Static<bool> isSmallBannerLoadedSecond;
  static engine::Static<bool> isMediumBannerLoaded;
  static engine::Static<LoadingStatus> smallBannerleftStatus;
  static engine::Static<LoadingStatus> smallBanneRightstatus;
  static engine::Static<LoadingStatus> mediumBannerStatus;
  // The view's identifier list is used up (the medium rectangle's is set at every failure).
  bool banner1Failed = false;
  bool banner2Failed = false;
  bool bigBannerFailed = false;

  // What screens call.
  void showingBanner();
  void hidingBanner();
  void showingMRECBanner();
  void hidingMRECBanner();

  // Set-up: the mediation units when that SDK is initialised, the second SDK's views when it
  // has started (its start callback, brought to the main thread).
  void InitializeBannerAds();
  void InitializeMRecAds();
  void OnSecondSdkInitialized();

  // The second SDK's views.
  void Load_SmallBanner1();
  void Load_SmallBanner2();
  void LoadMediumBanner();
  void CreateSmallBanner1();
  void CreateSmallBanner2();
  void CreateMediumBanner();
  void DestroySmallBanner1();
  void DestroySmallBanner2();
  void DestroyMediumBanner();
  void BindSmallBanner1();
  void BindSmallBanner2();
  void BindMediumBannerEvents();
  void Show_SmallBanner1();
  void Show_SmallBanner2();
  void ShowMediumBanner();
  void Hide_SmallBanner1Event();
  void Hide_SmallBanner2Event();
  void HideMediumBannerEvent();
  bool IsSmallFirstBannerReady() const;
  bool IsSecondBannerReady() const;
  bool IsMediumBannerReady() const;

  // Paid impressions of the second SDK's views, reported under the unit they showed.
  void onSecondBanner1AdRevenuePaidEventBothAnalyticsAttrib(const ads::AdValue& adValue);
  void onSecondBanner2AdRevenuePaidEventBothAnalyticsAttrib(const ads::AdValue& adValue);
  void onSecondBigBannerAdRevenuePaidEventBothAnalyticsAttrib(const ads::AdValue& adValue);

 private:
  enum class SecondView { Left, Right, Medium };
  struct SecondViewSlot;
  SecondViewSlot Slot(SecondView which);
  void LoadSecondView(SecondView which);
  void CreateSecondView(SecondView which);
  void DestroySecondView(SecondView which);
  void BindSecondView(SecondView which);
  void OnSecondViewLoaded(SecondView which, const std::weak_ptr<ads::BannerView>& from);
  void OnSecondViewLoadFailed(SecondView which, const std::weak_ptr<ads::BannerView>& from,
                              const ads::LoadError& error);
  void OnSecondViewPaid(SecondView which, const std::weak_ptr<ads::BannerView>& from,
                        const ads::AdValue& value);
  // ======== end of banners and medium rectangles ========
};

}  // namespace game
