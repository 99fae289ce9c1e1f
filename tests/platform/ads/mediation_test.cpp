/*
 * Checks full-screen ads, banner-like views and the settings that decide whether they fill, all on
 * a stepped clock. A full-screen ad goes from Load to ready, then Show uses it up and its events
 * follow on later frames. Handlers turn those events into text, so most tests compare a whole
 * sequence and catch a missing, extra or misplaced event at once. Tests that loop over cases build
 * a new world each time, since both the SDK object and the behaviour belong to a world.
 */
#include "platform/ads/mediation.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

using testing::ElementsAre;

namespace {

class MediationTest : public testing_support::WorldTest {
 protected:
  ads::Mediation& sdk = ads::Mediation::Of(world);
  ads::Behaviour& behaviour = ads::Behaviour::Of(world);

  // Notes every event of a full-screen format into the journal, with the unit.
  void Watch(ads::FullscreenAds& format) {
    format.onLoaded.Add([this](const std::string& u, const ads::AdInfo&) { Note("loaded", u); });
    format.onLoadFailed.Add([this](const std::string& u, const ads::ErrorInfo& e) {
      Note("load failed " + std::to_string(e.code), u);
    });
    format.onDisplayed.Add(
        [this](const std::string& u, const ads::AdInfo&) { Note("displayed", u); });
    format.onDisplayFailed.Add(
        [this](const std::string& u, const ads::ErrorInfo& e, const ads::AdInfo&) {
          Note("display failed " + std::to_string(e.code), u);
        });
    format.onHidden.Add([this](const std::string& u, const ads::AdInfo&) { Note("hidden", u); });
    format.onRevenuePaid.Add(
        [this](const std::string& u, const ads::AdInfo&) { Note("revenue", u); });
  }
  void Note(const std::string& what, const std::string& unit) {
    journal.push_back(what + " " + unit);
  }
};

TEST_F(MediationTest, LoadAnswersAfterHalfASecondOfRealTimeEvenWhilePaused) {
  Watch(sdk.interstitial());
  // A scale of zero stops game time but not real time, so the load must be answered on the real
  // clock or it would never arrive here.
  world.time().set_timeScale(0.0f);
  sdk.interstitial().Load("inter");
  EXPECT_TRUE(journal.empty());  // never inside the call
  EXPECT_TRUE(sdk.interstitial().IsLoading("inter"));
  // Still loading at 0.45 s and answered by 0.55 s, which places the delay near half a second
  // without depending on the exact frame.
  Seconds(0.45);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(sdk.interstitial().IsReady("inter"));
  Seconds(0.1);
  EXPECT_THAT(journal, ElementsAre("loaded inter"));
  EXPECT_TRUE(sdk.interstitial().IsReady("inter"));
}

TEST_F(MediationTest, ModeOfUnitWinsOverFormatWinsOverBase) {
  // Each row states which of three loads must fill. In the last row the base mode is NoFill, so
  // "inter" and "video" fail, while "special" has its own Fill and succeeds although it is an
  // interstitial too.
  struct Case {
    const char* label;
    std::function<void(ads::Behaviour&)> set;
    bool interstitialFills, rewardedFills, specialUnitFills;
  };
  const Case cases[] = {
      {"fill", [](ads::Behaviour& b) { b.Set(ads::Mode::Fill); }, true, true, true},
      {"nofill", [](ads::Behaviour& b) { b.Set(ads::Mode::NoFill); }, false, false, false},
      {"format override",
       [](ads::Behaviour& b) { b.Set(ads::Format::Rewarded, ads::Mode::NoFill); }, true, false,
       true},
      {"unit override",
       [](ads::Behaviour& b) {
         b.Set(ads::Mode::NoFill);
         b.SetForUnit("special", ads::Mode::Fill);
       },
       false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new world for each row keeps one row's overrides from leaking into the next.
    engine::World w;
    auto& s = ads::Mediation::Of(w);
    // The behaviour is set before any load starts, so the test does not depend on whether a mode
    // is read at the request or at the answer.
    c.set(ads::Behaviour::Of(w));
    s.interstitial().Load("inter");
    s.rewarded().Load("video");
    s.interstitial().Load("special");
    w.StepSeconds(0.6);
    EXPECT_EQ(s.interstitial().IsReady("inter"), c.interstitialFills);
    EXPECT_EQ(s.rewarded().IsReady("video"), c.rewardedFills);
    EXPECT_EQ(s.interstitial().IsReady("special"), c.specialUnitFills);
  }
}

TEST_F(MediationTest, NoFillReportsTheCodeAndTheUnitCanLoadAgain) {
  Watch(sdk.interstitial());
  behaviour.Set(ads::Mode::NoFill);
  sdk.interstitial().Load("inter");
  sdk.interstitial().Load("inter");  // still loading: ignored
  Seconds(0.6);
  // The failed unit is no longer loading at this point, so the next Load is a real request and not
  // ignored like the repeated one.
  behaviour.Set(ads::Mode::Fill);
  sdk.interstitial().Load("inter");
  Seconds(0.6);
  EXPECT_THAT(journal, ElementsAre("load failed 204 inter", "loaded inter"));
  // The call log counts requests, not answers: three calls were made, one was ignored, and two
  // events came back.
  EXPECT_EQ(sdk.calls().Count("interstitial.Load"), 3);
}

TEST_F(MediationTest, SubscribersHearInOrderAndOneThatThrowsDoesNotSilenceTheRest) {
  sdk.interstitial().onLoaded.Add([&](const std::string&, const ads::AdInfo&) {
    journal.push_back("first");
    // Thrown after the note is made, so the journal shows that this handler ran and the log shows
    // where its exception went.
    throw std::runtime_error("boom");
  });
  sdk.interstitial().onLoaded.Add(
      [&](const std::string&, const ads::AdInfo&) { journal.push_back("second"); });
  sdk.interstitial().Load("inter");
  Seconds(0.6);
  EXPECT_THAT(journal, ElementsAre("first", "second"));
  EXPECT_TRUE(Logged("boom"));
}

TEST_F(MediationTest, ShownAdIsDisplayedPaysAndClosesAfterOneSecond) {
  Watch(sdk.interstitial());
  sdk.interstitial().Load("inter");
  Seconds(0.6);
  // Drops the "loaded inter" entry, so the later comparisons hold only what Show causes.
  journal.clear();
  sdk.interstitial().Show("inter", "place", "");
  // Show takes the ad and the screen within the call itself, while the events wait for the next
  // frame. Code that asks right after Show therefore already sees the new state.
  EXPECT_FALSE(sdk.interstitial().IsReady("inter"));
  EXPECT_TRUE(sdk.AdOnScreen());
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("displayed inter", "revenue inter"));
  // The ad is still open 0.9 s after the frame that displayed it, and closed by 1.1 s. The size
  // check shows that nothing else was reported in between.
  Seconds(0.9);
  EXPECT_EQ(journal.size(), 2u);
  Seconds(0.2);
  EXPECT_THAT(journal, ElementsAre("displayed inter", "revenue inter", "hidden inter"));
  EXPECT_FALSE(sdk.AdOnScreen());
}

TEST_F(MediationTest, AdInfoCarriesNetworkUnitFormatPlacementAndRevenue) {
  behaviour.SetImpression("BannerNet", 0.004, 0);
  std::vector<ads::AdInfo> paid;
  sdk.rewarded().onRevenuePaid.Add(
      [&](const std::string&, const ads::AdInfo& info) { paid.push_back(info); });
  sdk.rewarded().Load("video");
  Seconds(0.6);
  sdk.rewarded().Show("video", "place");
  // One frame is enough for the revenue event; the ad is still on screen when its info is checked.
  Frames(1);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].adUnitIdentifier, "video");
  EXPECT_EQ(paid[0].adFormat, "REWARDED");
  EXPECT_EQ(paid[0].networkName, "BannerNet");
  EXPECT_EQ(paid[0].placement, "place");
  EXPECT_DOUBLE_EQ(paid[0].revenue, 0.004);
}

TEST_F(MediationTest, VideoPaysItsRewardAsItClosesUnlessNoReward) {
  for (ads::Mode mode : {ads::Mode::Fill, ads::Mode::NoReward}) {
    // Names the mode in a failure message, since both rounds run the same checks.
    SCOPED_TRACE(ads::ToString(mode));
    engine::World w;
    auto& s = ads::Mediation::Of(w);
    ads::Behaviour::Of(w).Set(mode);
    std::vector<std::string> seen;
    s.rewarded().onReceivedReward.Add([&](const std::string&, const ads::Reward&,
                                          const ads::AdInfo&) { seen.push_back("reward"); });
    s.rewarded().onHidden.Add(
        [&](const std::string&, const ads::AdInfo&) { seen.push_back("hidden"); });
    s.rewarded().Load("video");
    w.StepSeconds(0.6);
    ASSERT_TRUE(s.rewarded().IsReady("video"));  // noreward still fills
    s.rewarded().Show("video");
    // Half a second into the show neither event has come, so the reward is not paid at the start.
    w.StepSeconds(0.5);
    EXPECT_TRUE(seen.empty());
    // At 1.1 s the ad has closed. The reward must come before "hidden", so a game that resumes on
    // "hidden" already knows whether it was earned.
    w.StepSeconds(0.6);
    if (mode == ads::Mode::Fill)
      EXPECT_THAT(seen, ElementsAre("reward", "hidden"));
    else
      EXPECT_THAT(seen, ElementsAre("hidden"));
  }
}

TEST_F(MediationTest, ShowWithoutReadyAdOrOverAnotherAdFailsToDisplay) {
  Watch(sdk.appOpen());
  Watch(sdk.interstitial());
  // Nothing was loaded for this unit, so the refusal comes as an event with code -24 on the next
  // frame.
  sdk.appOpen().Show("open");
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("display failed -24 open"));
  journal.clear();

  sdk.appOpen().Load("open");
  sdk.interstitial().Load("inter");
  Seconds(0.6);
  // Removes the two "loaded" entries before the shows are compared.
  journal.clear();
  sdk.appOpen().Show("open");
  // Both shows are asked for in the same frame. The first one holds the screen already, so the
  // second is refused with -23 before the first has even reported "displayed".
  sdk.interstitial().Show("inter");
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("displayed open", "revenue open", "display failed -23 inter"));
  EXPECT_TRUE(sdk.interstitial().IsReady("inter"));  // kept for a later show
}

TEST_F(MediationTest, InitializeAnswersOnceOnTheNextFrame) {
  int initialised = 0;
  sdk.onInitialized.Add([&] { ++initialised; });
  sdk.Initialize();
  // The second call comes before the first was answered; it is counted in the call log but brings
  // no second event.
  sdk.Initialize();
  EXPECT_EQ(initialised, 0);
  EXPECT_FALSE(sdk.IsInitialized());
  Frames(1);
  EXPECT_EQ(initialised, 1);
  EXPECT_TRUE(sdk.IsInitialized());
  // Waits some frames more to catch a late second answer.
  Frames(5);
  EXPECT_EQ(initialised, 1);
  EXPECT_EQ(sdk.calls().Count("Initialize"), 2);
}

TEST_F(MediationTest, ViewsAreCreatedHiddenAndALoadedOnePaysEachTimeItComesOnScreen) {
  std::vector<std::string> paid;
  auto note = [&](const std::string& unit, const ads::AdInfo& info) {
    // Gives "unit format placement", for example "bottom BANNER place".
    paid.push_back(unit + " " + info.adFormat + " " + info.placement);
  };
  sdk.banner().onRevenuePaid.Add(note);
  sdk.mrec().onRevenuePaid.Add(note);
  behaviour.SetForUnit("empty", ads::Mode::NoFill);
  // Create also starts the loading: no Load is called here, yet "rect" is loaded two seconds
  // later.
  sdk.banner().Create("bottom", ads::BannerPosition::BottomCenter);
  // Set before the view is first shown, so that every payment of "bottom" carries the placement.
  sdk.banner().SetPlacement("bottom", "place");
  sdk.mrec().Create("rect", ads::AdViewPosition::Centered);
  sdk.banner().Create("empty", ads::BannerPosition::TopCenter);
  EXPECT_FALSE(sdk.mrec().IsVisible("rect"));
  EXPECT_FALSE(sdk.banner().IsVisible("bottom"));
  Seconds(2.0);
  EXPECT_TRUE(sdk.mrec().IsLoaded("rect"));
  EXPECT_THAT(paid, ElementsAre());  // loaded, but nobody has seen them
  sdk.mrec().Show("rect");
  // On screen but without an ad, so this view pays nothing.
  sdk.banner().Show("empty");
  Seconds(1.0);
  // The text ends in a space because no placement was set for "rect", which leaves the last part
  // empty.
  EXPECT_THAT(paid, ElementsAre("rect MREC "));
  sdk.banner().Show("bottom");
  sdk.mrec().Show("rect");  // already on screen
  Seconds(1.0);
  // Hide and Show make a second appearance, so "bottom" pays twice, while the repeated Show of
  // "rect" adds nothing.
  sdk.banner().Hide("bottom");
  sdk.banner().Show("bottom");
  Seconds(1.0);
  EXPECT_THAT(paid, ElementsAre("rect MREC ", "bottom BANNER place", "bottom BANNER place"));
  EXPECT_FALSE(sdk.banner().IsLoaded("empty"));
  EXPECT_EQ(sdk.banner().PositionOf("bottom"), ads::BannerPosition::BottomCenter);
}

TEST_F(MediationTest, PluginClassIsFoundByItsFullName) {
  // An unknown class name gives a null pointer, so callers have to test the result before they
  // call through it.
  EXPECT_EQ(sdk.FindPluginClass("com.example.Missing"), nullptr);
  auto plugin = sdk.FindPluginClass(ads::Mediation::kPluginClassName);
  ASSERT_NE(plugin, nullptr);
  EXPECT_TRUE(plugin->CallStatic("showConsentDialog", {}));
  // An unknown method is answered with false. Known ones are counted under their name with
  // "plugin." in front.
  EXPECT_FALSE(plugin->CallStatic("noSuchMethod", {}));
  EXPECT_EQ(sdk.calls().Count("plugin.showConsentDialog"), 1);
}

TEST(AdBehaviour, ApplyTakesAWholeBehaviourOrChangesNothing) {
  struct Case {
    const char* line;
    bool ok;
    const char* described;
  };
  const Case cases[] = {
      {"nofill", true, "nofill"},
      {"fill,rewarded=noreward,bannerview=nofill", true,
       "fill,rewarded=noreward,bannerview=nofill"},
      {"noreward", true, "noreward"},
      {"", false, "fill,appopen=nofill"},
      {"fil", false, "fill,appopen=nofill"},
      {"fill,rewarded", false, "fill,appopen=nofill"},
      {"fill,video=nofill", false, "fill,appopen=nofill"},
      {"fill,rewarded=maybe", false, "fill,appopen=nofill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    engine::World w;
    auto& b = ads::Behaviour::Of(w);
    // Gives every row something to lose. An accepted line replaces it, so "nofill" is described
    // without any appopen part, while a refused line must leave "fill,appopen=nofill" as it was.
    b.Set(ads::Format::AppOpen, ads::Mode::NoFill);
    std::string error;
    EXPECT_EQ(b.Apply(c.line, &error), c.ok);
    // The error text is filled exactly when the line is refused, including for an empty line.
    EXPECT_EQ(error.empty(), c.ok);
    EXPECT_EQ(b.Describe(), c.described);
  }
}

}  // namespace
