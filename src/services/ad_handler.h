#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/plugin_class.h"
#include "services/ad_unit_id.h"

namespace game {

// Every ad of the game goes through this one persistent component: it starts both ad SDKs, asks
// for the mediation SDK's consent prompt, keeps one interstitial, one rewarded video and one
// app-open ad loading, and shows an app-open ad whenever the player comes back to the game
// without having just watched an ad the game asked for.
class AdHandler : public engine::Component {
 public:
  AdHandler();

  // The surviving handler; a later copy destroys itself.
  static engine::Ref<AdHandler> Instance;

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
  static std::shared_ptr<const ads::PluginClass> pluginClass;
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

  // --- Not built yet: empty until the banners, the rewarded-video panel and the revenue
  // reports arrive. They are already called and registered where the start-up needs them.
  void showingBanner();
  void hidingBanner();
  void showingMRECBanner();
  void hidingMRECBanner();
  void InitializeBannerAds();
  void InitializeMRecAds();
  // The second ad SDK's start callback, brought to the main thread.
  void OnSecondSdkInitialized();
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const ads::Reward& reward,
                                       const ads::AdInfo& adInfo);
  void OnAdRevenuePaidEvent(const std::string& adUnitId, const ads::AdInfo& adInfo);
  void OnAppOpenRevenuePaidEventAttribSDK(const std::string& adUnitId, const ads::AdInfo& adInfo);
  void onInterstitialRevenuePaidEventAttribSDK(const std::string& adUnitId,
                                               const ads::AdInfo& adInfo);
  void OnRewardedAdRevenuePaidEventAttribSDK(const std::string& adUnitId,
                                             const ads::AdInfo& adInfo);

 private:
  void OnSdkInitializedEvent();
  void ShowConsentDialog();
  void RetryLater(int& attempts, const std::string& method);
  static void ResolvePluginClass(engine::World& world);

  // A member function as an event handler that does nothing once this handler is gone.
  template <class... Args>
  std::function<void(Args...)> Handler(void (AdHandler::*method)(Args...)) {
    return Bind(
        std::function<void(Args...)>([this, method](Args... args) { (this->*method)(args...); }));
  }
};

}  // namespace game
