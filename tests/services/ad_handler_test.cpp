/*
 * Runs the ad handler against a simulated mediation SDK and judges it by the calls that SDK
 * records. Starting takes two steps: the handler's first frame initialises the SDKs and asks for
 * consent, and the SDK's answer on the next frame makes it create the banners and load the
 * full-screen ads. From then on it reacts to events: a failed interstitial or rewarded load is
 * retried after a growing delay, a closed or undisplayed ad is reloaded at once, and a return to
 * the application may show an app-open ad, depending on the AdShowing flag.
 */
#include "services/ad_handler.h"

#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "platform/ads/banner_net.h"
#include "platform/ads/mediation.h"
#include "services/ad_scene.h"
#include "services/ad_settings.h"
#include "services/ads_manager.h"
#include "services/interstitial_request.h"
#include "support/world_fixture.h"

using testing::ElementsAre;

namespace {

class AdHandlerTest : public testing_support::WorldTest {
 protected:
  // Loads the ad scene and lets the handler start; the mediation SDK answers on the next frame.
  void StartAds() {
    Load("Ads", [this](engine::World& w) { scene.Build(w); });
    Frames(1);
  }
  void StartAdsAndInitialise() {
    StartAds();
    Frames(1);
  }
  // Names in call order, from the first call on. Nothing in these tests clears the log, so its
  // counts are totals.
  std::vector<std::string> MediationCalls() const {
    std::vector<std::string> names;
    for (const auto& c : sdk.calls().All()) names.push_back(c.name);
    return names;
  }
  int Count(const char* call) const { return sdk.calls().Count(call); }

  ads::Mediation& sdk = ads::Mediation::Of(world);
  ads::Behaviour& behaviour = ads::Behaviour::Of(world);
  AdScene scene;
};

TEST_F(AdHandlerTest, StartsTheSdksAndAsksForConsentThenWaitsForTheInitialisedEvent) {
  StartAds();
  EXPECT_THAT(MediationCalls(), ElementsAre("FindPluginClass", "Initialize", "HasUserConsent",
                                            "plugin.showConsentDialog"));
  EXPECT_TRUE(sdk.calls().Named("Initialize")[0].args.empty());  // no ad unit identifiers
  EXPECT_TRUE(sdk.calls().Named("plugin.showConsentDialog")[0].args.empty());
  EXPECT_EQ(ads::BannerNet::Of(world).calls().Count("Initialize"), 1);
  EXPECT_EQ(scene.handler->mediationID, scene.handler->SceneAd_ID);

  Frames(1);
  auto calls = MediationCalls();
  // Drops the four start-up calls checked above, leaving those made in answer to the initialised
  // event.
  calls.erase(calls.begin(), calls.begin() + 4);
  EXPECT_THAT(
      calls, ElementsAre("appopen.Load", "banner.Create", "banner.SetPlacement", "banner.Hide",
                         "mrec.Create", "mrec.SetPlacement", "interstitial.Load", "rewarded.Load"));
  EXPECT_EQ(sdk.calls().Named("appopen.Load")[0].args, std::vector<std::string>{"open"});
  EXPECT_EQ(sdk.calls().Named("interstitial.Load")[0].args, std::vector<std::string>{"inter"});
  EXPECT_EQ(sdk.calls().Named("rewarded.Load")[0].args, std::vector<std::string>{"video"});
  // Revenue goes to two handlers of each format, the app-open close to two.
  EXPECT_EQ(sdk.appOpen().onHidden.size(), 2u);
  EXPECT_EQ(sdk.appOpen().onRevenuePaid.size(), 2u);
  EXPECT_EQ(sdk.banner().onRevenuePaid.size(), 2u);
  EXPECT_EQ(sdk.mrec().onRevenuePaid.size(), 2u);
  EXPECT_EQ(sdk.interstitial().onRevenuePaid.size(), 2u);
  EXPECT_EQ(sdk.rewarded().onRevenuePaid.size(), 2u);
  EXPECT_EQ(sdk.rewarded().onReceivedReward.size(), 1u);
}

TEST_F(AdHandlerTest, ConsentDialogNeedsNoConsentYetAndAKnownPluginClass) {
  struct Case {
    const char* label;
    bool consentGiven;
    std::string pluginClass;
    int dialogs;
    bool warned;
  };
  const Case cases[] = {
      {"no consent yet", false, ads::Mediation::kPluginClassName, 1, false},
      {"consent given", true, ads::Mediation::kPluginClassName, 0, false},
      {"unknown class", false, "com.example.NoSuchPlugin", 0, true},
      {"no class set", false, "", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case needs a fresh world, because a handler starts up once. Constructing it also clears
    // the static Instance, so the handler built here is not taken for a second one and destroyed.
    engine::World w;
    w.log().StartCapture();
    // The class name and the consent have to be in place before the scene loads, since the handler
    // looks at both while starting.
    game::AdSettings::Current().mediationPluginClass = c.pluginClass;
    auto& s = ads::Mediation::Of(w);
    s.set_userConsent(c.consentGiven);
    AdScene ads;
    w.RegisterScene("Ads", [&](engine::World& sw) { ads.Build(sw); });
    w.LoadScene("Ads");
    w.StepFrames(3);
    EXPECT_EQ(s.calls().Count("plugin.showConsentDialog"), c.dialogs);
    // Given consent shows no dialog either, but without the warning, which is for a class that is
    // not found or not set.
    EXPECT_EQ(w.log().Contains("no consent dialog is shown"), c.warned);
    EXPECT_EQ(s.calls().Count("interstitial.Load"), 1);  // the rest of the start-up goes on
  }
}

TEST_F(AdHandlerTest, SecondHandlerDestroysItselfAndStartsNothing) {
  StartAdsAndInitialise();
  engine::Ref<game::AdHandler> second;
  Load("Next", [&](engine::World& w) {
    second = w.CreateGameObject("AdHandler")->AddComponent<game::AdHandler>();
  });
  Frames(3);
  EXPECT_FALSE(second);
  EXPECT_TRUE(scene.handler);  // the first outlives the scene load
  EXPECT_EQ(game::AdHandler::Instance, scene.handler);
  // The counts cover both handlers, so 1 means that the second never reached the SDKs.
  EXPECT_EQ(Count("Initialize"), 1);
  EXPECT_EQ(Count("interstitial.Load"), 1);
  EXPECT_EQ(ads::BannerNet::Of(world).calls().Count("Initialize"), 1);
}

TEST_F(AdHandlerTest, EveryNewWorldStartsWithoutHandlerOrManager) {
  StartAds();
  ASSERT_TRUE(game::AdHandler::Instance);
  ASSERT_TRUE(game::AdsManager::instance);
  // The fixture's world is still alive here. It is the construction of another one that clears
  // these statics, so a handler does not leak from one test into the next.
  engine::World next;
  EXPECT_FALSE(game::AdHandler::Instance);
  EXPECT_FALSE(game::AdsManager::instance);
  EXPECT_EQ(game::AdHandler::pluginClass, nullptr);
}

// The two formats that retry, each with its own counter.
struct RetryCase {
  const char* name;
  ads::Format format;
  const char* loadCall;
  const char* unit;
  ads::FullscreenAds& (*pick)(ads::Mediation&);
  int (*counter)(const game::AdHandler&);
};

// The reference return types are spelled out because a deduced one would be a plain value, and the
// lambda would then not convert to the pointer in RetryCase.
const RetryCase kRetryCases[] = {
    {"interstitial", ads::Format::Interstitial, "interstitial.Load", "inter",
     [](ads::Mediation& m) -> ads::FullscreenAds& { return m.interstitial(); },
     [](const game::AdHandler& h) { return h.retryAttempt; }},
    {"rewarded", ads::Format::Rewarded, "rewarded.Load", "video",
     [](ads::Mediation& m) -> ads::FullscreenAds& { return m.rewarded(); },
     [](const game::AdHandler& h) { return h.Reward_retryAttempt; }},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const RetryCase& c, std::ostream* out) {
  *out << c.name;
}

class AdRetryTest : public AdHandlerTest, public testing::WithParamInterface<RetryCase> {
 protected:
  std::vector<double> LoadTimes() const {
    std::vector<double> out;
    for (const auto& c : sdk.calls().Named(GetParam().loadCall)) out.push_back(c.time);
    return out;
  }
  // Records the moment of each failed load, to be compared with the time of the load that follows
  // it. The tests call it before the start, so that the first failure is caught too.
  void WatchFailures() {
    GetParam().pick(sdk).onLoadFailed.Add([this](const std::string&, const ads::ErrorInfo&) {
      failures.push_back(world.time().time());
    });
  }
  std::vector<double> failures;
};

TEST_P(AdRetryTest, FailuresWaitTwoFourEightUpToSixtyFourSecondsAndASuccessStartsOver) {
  const RetryCase& c = GetParam();
  behaviour.Set(c.format, ads::Mode::NoFill);
  WatchFailures();
  StartAdsAndInitialise();
  // The seven waits add up to 190 seconds; the time of eight loads comes on top.
  Seconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 8 * ads::Behaviour::kLoadSeconds);
  const std::vector<double> loads = LoadTimes();
  ASSERT_GE(failures.size(), 7u);
  ASSERT_GE(loads.size(), failures.size());
  // The wait doubles with each failure and stops growing at the sixth: 2, 4, 8, 16, 32, 64, then
  // 64 again. Load 0 is the one made at start-up, so failure i is answered by load i + 1.
  const double expected[] = {2, 4, 8, 16, 32, 64, 64};
  for (size_t i = 0; i < std::size(expected); ++i)
    EXPECT_NEAR(loads[i + 1] - failures[i], expected[i], 1.5 / 60) << "after failure " << i + 1;
  EXPECT_GE(c.counter(*scene.handler), 7);

  // Fill again: the pending retry loads, the counter starts over.
  behaviour.Set(c.format, ads::Mode::Fill);
  Seconds(65);
  ASSERT_TRUE(c.pick(sdk).IsReady(c.unit));
  EXPECT_EQ(c.counter(*scene.handler), 0);

  // Show it, let it close: the reload fails and waits 2 s again.
  behaviour.Set(c.format, ads::Mode::NoFill);
  failures.clear();
  const size_t loadsBefore = LoadTimes().size();
  c.pick(sdk).Show(c.unit);
  // Long enough for the ad to close and the reload to fail, but not for the 2 second retry, hence
  // exactly one more load.
  Seconds(1.6);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(LoadTimes().size(), loadsBefore + 1);
  Seconds(2.1);
  ASSERT_EQ(LoadTimes().size(), loadsBefore + 2);
  EXPECT_NEAR(LoadTimes().back() - failures[0], 2.0, 1.5 / 60);
}

TEST_P(AdRetryTest, RetryStandsStillWhileTheGameIsPaused) {
  const RetryCase& c = GetParam();
  behaviour.Set(c.format, ads::Mode::NoFill);
  WatchFailures();
  StartAdsAndInitialise();
  world.time().set_timeScale(0.0f);
  // The first load fails during this time, and its retry is due after 2 seconds of game time,
  // which do not pass here.
  Seconds(100);
  EXPECT_EQ(failures.size(), 1u);  // the answer comes on real time
  EXPECT_EQ(LoadTimes().size(), 1u);
  world.time().set_timeScale(1.0f);
  // 1.9 seconds are still short of the wait and 2.1 are past it, so the pause has used up none of
  // it.
  Seconds(1.9);
  EXPECT_EQ(LoadTimes().size(), 1u);
  Seconds(0.2);
  EXPECT_EQ(LoadTimes().size(), 2u);
}

TEST_P(AdRetryTest, EachFormatCountsOnlyItsOwnFailures) {
  const RetryCase& c = GetParam();
  behaviour.Set(c.format, ads::Mode::NoFill);
  StartAdsAndInitialise();
  // Ten seconds leave room for the waits of 2 and 4 seconds, hence for more than one failure.
  Seconds(10);
  const RetryCase& other = c.format == kRetryCases[0].format ? kRetryCases[1] : kRetryCases[0];
  EXPECT_GT(c.counter(*scene.handler), 1);
  EXPECT_EQ(other.counter(*scene.handler), 0);
  EXPECT_EQ(Count(other.loadCall), 1);
  EXPECT_TRUE(other.pick(sdk).IsReady(other.unit));
}

INSTANTIATE_TEST_SUITE_P(Formats, AdRetryTest, testing::ValuesIn(kRetryCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdHandlerTest, InterstitialRequestWithNothingLoadedShowsNothing) {
  behaviour.Set(ads::Mode::NoFill);
  StartAdsAndInitialise();
  Seconds(1);
  game::RequestInterstitial();
  EXPECT_FALSE(scene.handler->AdShowing);
  EXPECT_EQ(Count("interstitial.Show"), 0);
  EXPECT_EQ(engine::Prefs::Current().GetInt("loadInterstitialAD"), 5);
}

TEST_F(AdHandlerTest, ReturningFromOurOwnAdShowsNoAppOpenButTheNextReturnDoes) {
  StartAdsAndInitialise();
  Seconds(1);
  game::RequestInterstitial();
  EXPECT_TRUE(scene.handler->AdShowing);
  EXPECT_EQ(Count("interstitial.Show"), 1);
  // The first return only clears AdShowing and shows nothing; the next one finds the flag clear
  // and shows the app-open ad. Going to the background shows nothing by itself.
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  EXPECT_EQ(Count("appopen.Show"), 0);
  EXPECT_FALSE(scene.handler->AdShowing);
  world.SetApplicationPaused(true);
  EXPECT_EQ(Count("appopen.Show"), 0);
  world.SetApplicationPaused(false);
  EXPECT_EQ(Count("appopen.Show"), 1);
  EXPECT_EQ(sdk.calls().Named("appopen.Show")[0].args, (std::vector<std::string>{"open", "", ""}));
}

TEST_F(AdHandlerTest, ReturningFromAnAppOpenAdAsksForAnotherAtOnce) {
  StartAdsAndInitialise();
  Seconds(1);
  game::AdHandler::Instance->showAppOpen_IfReady();
  Frames(1);
  EXPECT_TRUE(sdk.AdOnScreen());
  // An app-open ad does not set AdShowing, so the next return is not held back and asks again
  // while the first ad is still up.
  EXPECT_FALSE(scene.handler->AdShowing);
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  EXPECT_EQ(Count("appopen.Show"), 2);
}

TEST_F(AdHandlerTest, ClosedOrUndisplayedAdsAreReloadedAtOnceWithoutTouchingTheCounters) {
  StartAdsAndInitialise();
  Seconds(1);
  scene.handler->retryAttempt = 3;
  scene.handler->Reward_retryAttempt = 4;
  // An app-open ad on screen makes the other two fail to display.
  scene.handler->ShowAppOpen();
  scene.handler->ShowInterstitial();
  sdk.rewarded().Show("video");
  // One frame is enough for both failed shows to be reported and answered with a reload; the
  // app-open ad is reloaded only when it closes.
  Frames(1);
  EXPECT_EQ(Count("interstitial.Load"), 2);
  EXPECT_EQ(Count("rewarded.Load"), 2);
  EXPECT_EQ(Count("appopen.Load"), 1);
  Seconds(1.1);  // the app-open ad closes
  EXPECT_EQ(Count("appopen.Load"), 2);
  scene.handler->ShowInterstitial();
  Seconds(1.1);
  EXPECT_EQ(Count("interstitial.Load"), 3);
  EXPECT_EQ(scene.handler->retryAttempt, 3);
  EXPECT_EQ(scene.handler->Reward_retryAttempt, 4);
}

}  // namespace
