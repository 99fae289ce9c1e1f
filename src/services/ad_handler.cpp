/*
 * Keeps ads loaded and shown through the mediation SDK for the whole run of the game. The first
 * instance to wake becomes `Instance` and survives scene changes. Start hooks the SDK's
 * initialised event and starts the SDK; that event then registers the ad handlers and makes the
 * first loads. From there the handlers keep the cycle going: a closed ad is replaced by a new
 * load, and a failed interstitial or rewarded load is retried after a growing wait. The ad unit
 * ids must be set before any load or show, which Awake sees to.
 */
#include "services/ad_handler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/bind.h"
#include "engine/world.h"
#include "platform/ads/banner_net.h"
#include "platform/ads/mediation.h"
#include "services/ad_settings.h"

namespace game {

engine::StaticRef<AdHandler> AdHandler::Instance;
engine::Static<std::shared_ptr<const ads::PluginClass>> AdHandler::pluginClass;

namespace {

// The longest wait between two loads of a format that keeps failing: 2^6 = 64 s.
constexpr int kMaxRetryExponent = 6;
}  // namespace

AdHandler::AdHandler() {
  // RetryLater schedules these loads by name through Invoke, so the strings here must match the
  // ones the load-failed handlers pass.
  RegisterMethod("LoadInterstitial", [this] { LoadInterstitial(); });
  RegisterMethod("LoadRewardedAd", [this] { LoadRewardedAd(); });
}

void AdHandler::Awake() {
  // A scene that brings its own handler meets the one kept from before; the newcomer destroys its
  // object and leaves `Instance` and the plug-in class alone.
  if (!Instance) {
    Instance = this;
    world().DontDestroyOnLoad(engine::Ref<engine::GameObject>(&gameObject()));
    ResolvePluginClass(world());
  } else {
    world().Destroy(engine::Ref<engine::GameObject>(&gameObject()));
  }
  // Every load and show dereferences mediationID, so a handler without assigned ids gets an empty
  // set instead of a null pointer.
  if (!SceneAd_ID) SceneAd_ID = std::make_shared<AdUnitId>();
  mediationID = SceneAd_ID;
}

void AdHandler::ResolvePluginClass(engine::World& world) {
  const std::string& name = AdSettings::Current().mediationPluginClass;
  // A null class covers both an unset name and a lookup that found nothing; ShowConsentDialog
  // tests for it.
  pluginClass = name.empty() ? nullptr : ads::Mediation::Of(world).FindPluginClass(name);
}

void AdHandler::Start() {
  ads::Mediation& mediation = ads::Mediation::Of(world());
  // Hooked before Initialize is called, so the event cannot fire before there is a listener.
  mediation.onInitialized.Add(engine::Bind(*this, &AdHandler::OnSdkInitializedEvent));
  ads::BannerNet::Of(world()).Initialize(
      engine::BindOnMainThread(*this, &AdHandler::OnSecondSdkInitialized));
  mediation.Initialize();
  if (!mediation.HasUserConsent()) ShowConsentDialog();
}

void AdHandler::ShowConsentDialog() {
  const std::string& name = AdSettings::Current().mediationPluginClass;
  // Without the class there is nothing to call, so this logs a warning and returns; the game
  // carries on without the dialog.
  if (!pluginClass) {
    world().log().Warning("Mediation plug-in class \"" + name +
                          "\" not found; no consent dialog is shown");
    return;
  }
  // A false result means the class was found but the static method was not, hence the separate
  // message.
  if (!pluginClass->CallStatic("showConsentDialog", {}))
    world().log().Warning("Mediation plug-in class \"" + name +
                          "\" has no static showConsentDialog; no consent dialog is shown");
}

void AdHandler::OnSdkInitializedEvent() {
  ads::Mediation& mediation = ads::Mediation::Of(world());

  // No load handlers are registered for the app-open format here, so loading before the lines
  // below misses none of them.
  LoadAppOpen();
  ads::FullscreenAds& appOpen = mediation.appOpen();
  appOpen.onHidden.Add(engine::Bind(*this, &AdHandler::OnAppOpenDismissedEvent));
  appOpen.onDisplayed.Add(engine::Bind(*this, &AdHandler::OnAppOpenAdDisplayed));
  // Each format's revenue event has two listeners: the shared OnAdRevenuePaidEvent and one of the
  // format's own.
  appOpen.onRevenuePaid.Add(engine::Bind(*this, &AdHandler::OnAdRevenuePaidEvent));
  appOpen.onRevenuePaid.Add(engine::Bind(*this, &AdHandler::OnAppOpenRevenuePaidEventAttribSDK));
  appOpen.onHidden.Add(engine::Bind(*this, &AdHandler::OnAppOpenAdClosed));

  InitializeBannerAds();
  InitializeMRecAds();

  ads::FullscreenAds& interstitial = mediation.interstitial();
  interstitial.onLoaded.Add(engine::Bind(*this, &AdHandler::OnInterstitialLoadedEvent));
  interstitial.onLoadFailed.Add(engine::Bind(*this, &AdHandler::OnInterstitialLoadFailedEvent));
  interstitial.onHidden.Add(engine::Bind(*this, &AdHandler::OnInterstitialHiddenEvent));
  interstitial.onDisplayFailed.Add(
      engine::Bind(*this, &AdHandler::OnInterstitialAdFailedToDisplayEvent));
  interstitial.onRevenuePaid.Add(engine::Bind(*this, &AdHandler::OnAdRevenuePaidEvent));
  interstitial.onRevenuePaid.Add(
      engine::Bind(*this, &AdHandler::onInterstitialRevenuePaidEventAttribSDK));
  // Loaded only after the handlers are in place, so that the result of the very first load reaches
  // them: a success resets the retry count and a failure schedules the next try. The rewarded ad
  // below follows the same order.
  LoadInterstitial();

  ads::RewardedAds& rewarded = mediation.rewarded();
  rewarded.onLoaded.Add(engine::Bind(*this, &AdHandler::OnRewardedAdLoadedEvent));
  rewarded.onLoadFailed.Add(engine::Bind(*this, &AdHandler::OnRewardedAdLoadFailedEvent));
  rewarded.onHidden.Add(engine::Bind(*this, &AdHandler::OnRewardedAdHiddenEvent));
  rewarded.onDisplayFailed.Add(engine::Bind(*this, &AdHandler::OnRewardedAdFailedToDisplayEvent));
  rewarded.onReceivedReward.Add(engine::Bind(*this, &AdHandler::OnRewardedAdReceivedRewardEvent));
  rewarded.onRevenuePaid.Add(engine::Bind(*this, &AdHandler::OnAdRevenuePaidEvent));
  rewarded.onRevenuePaid.Add(
      engine::Bind(*this, &AdHandler::OnRewardedAdRevenuePaidEventAttribSDK));
  LoadRewardedAd();
}

// --- loads and shows ---

void AdHandler::LoadInterstitial() {
  ads::Mediation::Of(world()).interstitial().Load(mediationID->InterstitialadUnitId);
}

void AdHandler::ShowInterstitial() {
  ads::FullscreenAds& interstitial = ads::Mediation::Of(world()).interstitial();
  const std::string& unit = mediationID->InterstitialadUnitId;
  // Leaving before the flag is set matters: otherwise AdShowing would stay true with no ad on
  // screen, and the next return to the game would skip its app-open ad.
  if (!interstitial.IsReady(unit)) return;
  // Set before Show, because a full-screen ad can pause the game and OnApplicationPause reads the
  // flag on the way back.
  AdShowing = true;
  interstitial.Show(unit);
}

void AdHandler::LoadRewardedAd() {
  ads::Mediation::Of(world()).rewarded().Load(mediationID->RewardadUnitId);
}

void AdHandler::LoadAppOpen() {
  ads::Mediation::Of(world()).appOpen().Load(mediationID->AppOpenAdUnitId);
}

// The SDK answers a show without a ready ad itself; the game does not test first.
void AdHandler::showAppOpen_IfReady() {
  ads::Mediation::Of(world()).appOpen().Show(mediationID->AppOpenAdUnitId);
}

void AdHandler::ShowAppOpen() {
  ads::Mediation::Of(world()).appOpen().Show(mediationID->AppOpenAdUnitId);
}

void AdHandler::OnApplicationPause(bool pauseStatus) {
  // Only the return to the game counts; going to the background changes nothing.
  if (pauseStatus) return;
  const bool wasShowingOurAd = AdShowing;
  // The flag excuses one return. After an interstitial, the first resume clears it and shows
  // nothing; the next resume, from another app for example, shows an app-open ad.
  AdShowing = false;
  if (!wasShowingOurAd) ShowAppOpen();
}

// --- retry ---

// Waits 2, 4, 8, 16, 32 s after consecutive failures, then 64 s for good; on scaled time, so a
// paused game does not hammer the network.
void AdHandler::RetryLater(int& attempts, const std::string& method) {
  // Stops at the largest int, since overflowing a signed int is undefined behaviour. The count is
  // passed by reference, so interstitial and rewarded ads back off independently.
  if (attempts < std::numeric_limits<int>::max()) ++attempts;
  // ldexp(1, n) is 2 to the power n: the third failure waits 8 s, and the ninth is capped at
  // exponent 6, so 64 s.
  const float delay = std::ldexp(1.0f, std::min(kMaxRetryExponent, attempts));
  Invoke(method, delay);
}

void AdHandler::OnInterstitialLoadedEvent(const std::string&, const ads::AdInfo&) {
  // A success ends the run of failures, so the next failure starts again at 2 s.
  retryAttempt = 0;
}

void AdHandler::OnInterstitialLoadFailedEvent(const std::string&, const ads::ErrorInfo&) {
  RetryLater(retryAttempt, "LoadInterstitial");
}

void AdHandler::OnInterstitialHiddenEvent(const std::string&, const ads::AdInfo&) {
  showingBanner();
  // A shown ad is used up, so the next one is fetched as soon as this one closes.
  LoadInterstitial();
}

void AdHandler::OnInterstitialAdFailedToDisplayEvent(const std::string&, const ads::ErrorInfo&,
                                                     const ads::AdInfo&) {
  // Loads at once and leaves the retry count alone, as it tracks failed loads and not failed
  // displays.
  LoadInterstitial();
}

void AdHandler::OnRewardedAdLoadedEvent(const std::string&, const ads::AdInfo&) {
  Reward_retryAttempt = 0;
}

void AdHandler::OnRewardedAdLoadFailedEvent(const std::string&, const ads::ErrorInfo&) {
  RetryLater(Reward_retryAttempt, "LoadRewardedAd");
}

void AdHandler::OnRewardedAdHiddenEvent(const std::string&, const ads::AdInfo&) {
  // Closing only fetches the next ad; the reward has its own event, onReceivedReward.
  LoadRewardedAd();
}

void AdHandler::OnRewardedAdFailedToDisplayEvent(const std::string&, const ads::ErrorInfo&,
                                                 const ads::AdInfo&) {
  LoadRewardedAd();
}

void AdHandler::OnAppOpenDismissedEvent(const std::string&, const ads::AdInfo&) {
  showingBanner();
  LoadAppOpen();
}

void AdHandler::OnAppOpenAdDisplayed(const std::string&, const ads::AdInfo&) {
  // The banner gives way while the app-open ad is up; the handlers for its closing bring it back.
  hidingBanner();
}

void AdHandler::OnAppOpenAdClosed(const std::string&, const ads::AdInfo&) {
  showingBanner();
}

}  // namespace game
